#pragma once

#include <functional>

namespace CalMorren::Sembrolith {

// The toolkit's curves (Penner's equations plus Spring); the numbers are
// stored in authored settings.
enum class EaseType : int {
  Linear = 0,
  EaseInQuad,
  EaseOutQuad,
  EaseInOutQuad,
  EaseInCubic,
  EaseOutCubic,
  EaseInOutCubic,
  EaseInQuart,
  EaseOutQuart,
  EaseInOutQuart,
  EaseInQuint,
  EaseOutQuint,
  EaseInOutQuint,
  EaseInSine,
  EaseOutSine,
  EaseInOutSine,
  EaseInExpo,
  EaseOutExpo,
  EaseInOutExpo,
  EaseInCirc,
  EaseOutCirc,
  EaseInOutCirc,
  Spring,
  EaseInBounce,
  EaseOutBounce,
  EaseInOutBounce,
  EaseInBack,
  EaseOutBack,
  EaseInOutBack,
  EaseInElastic,
  EaseOutElastic,
  EaseInOutElastic,
};

// The curves from `start` to `end` at `value`; Linear and Spring clamp the
// value to [0, 1], the others take it as it is.
class EasingFunction {
 public:
  using Ease = EaseType;
  using Function = std::function<float(float start, float end, float value)>;
  static constexpr float NATURAL_LOG_OF_2 = 0.693147182f;

  // Throws std::out_of_range for a value outside the 32 curves.
  static Function GetEasingFunction(Ease ease);
  // The slope of the curve, measured numerically.
  static Function GetEasingFunctionDerivative(Ease ease);
};

// The eased fraction: `value` clamped to [0, 1], curve from 0 to 1.
class Easing {
 public:
  // Throws std::out_of_range for a value outside the 32 curves.
  static float Ease(EaseType type, float value);
};

}  // namespace CalMorren::Sembrolith

/*
 * One enum names the curves, and EasingFunction offers each in two ways: picked at run time
 * through a getter, or by name as a static function reference. Both routes end in the private
 * Value and Slope, so they give the same numbers. Easing is the shorter form for callers who need
 * only a fraction. The enum value is also the index into the curve tables, so its order and the
 * tables' order must change together.
 */
#pragma once

#include <functional>

namespace CalMorren::Sembrolith {

// The toolkit's curves (Penner's equations plus Spring); the numbers are
// stored in authored settings.
enum class EaseType : int {
  // Linear stands alone at 0; from 1 to 21 the curves come in threes, in the order in, out,
  // in-out.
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
  // Value 22, a single entry that shifts the later threes: bounce starts at 23, back at 26 and
  // elastic at 29.
  Spring,
  EaseInBounce,
  EaseOutBounce,
  EaseInOutBounce,
  EaseInBack,
  EaseOutBack,
  EaseInOutBack,
  EaseInElastic,
  EaseOutElastic,
  // Value 31, the last valid one.
  EaseInOutElastic,
};

// The curves from `start` to `end` at `value`; Linear and Spring clamp the
// value to [0, 1], the others take it as it is.
class EasingFunction {
 public:
  using Ease = EaseType;
  using Function = std::function<float(float start, float end, float value)>;
  // Scales the slopes of the exponential and elastic curves, since the slope of 2^x is 2^x times
  // this number.
  static constexpr float NATURAL_LOG_OF_2 = 0.693147182f;

  // Throws std::out_of_range for a value outside the 32 curves.
  static Function GetEasingFunction(Ease ease);
  // The slope companion of the curve (below).
  static Function GetEasingFunctionDerivative(Ease ease);

 private:
  // These helpers stand ahead of the public references because a static member's initialiser can
  // only use names already declared in the class.
  static float Value(Ease ease, float start, float end, float value);
  static float Slope(Ease ease, float start, float end, float value);
  // Fixing the ease as a template argument yields a plain function with the three-float signature
  // of Function, so a named curve can be stored in one.
  template <Ease ease>
  static float ValueOf(float start, float end, float value) {
    return Value(ease, start, end, value);
  }
  template <Ease ease>
  static float SlopeOf(float start, float end, float value) {
    return Slope(ease, start, end, value);
  }

 public:
  // The curves by name, as GetEasingFunction gives them.
  static constexpr auto& Linear = ValueOf<Ease::Linear>;
  static constexpr auto& EaseInQuad = ValueOf<Ease::EaseInQuad>;
  static constexpr auto& EaseOutQuad = ValueOf<Ease::EaseOutQuad>;
  static constexpr auto& EaseInOutQuad = ValueOf<Ease::EaseInOutQuad>;
  static constexpr auto& EaseInCubic = ValueOf<Ease::EaseInCubic>;
  static constexpr auto& EaseOutCubic = ValueOf<Ease::EaseOutCubic>;
  static constexpr auto& EaseInOutCubic = ValueOf<Ease::EaseInOutCubic>;
  static constexpr auto& EaseInQuart = ValueOf<Ease::EaseInQuart>;
  static constexpr auto& EaseOutQuart = ValueOf<Ease::EaseOutQuart>;
  static constexpr auto& EaseInOutQuart = ValueOf<Ease::EaseInOutQuart>;
  static constexpr auto& EaseInQuint = ValueOf<Ease::EaseInQuint>;
  static constexpr auto& EaseOutQuint = ValueOf<Ease::EaseOutQuint>;
  static constexpr auto& EaseInOutQuint = ValueOf<Ease::EaseInOutQuint>;
  static constexpr auto& EaseInSine = ValueOf<Ease::EaseInSine>;
  static constexpr auto& EaseOutSine = ValueOf<Ease::EaseOutSine>;
  static constexpr auto& EaseInOutSine = ValueOf<Ease::EaseInOutSine>;
  // Does not start exactly at `start`: from 0 to 1024, a value of 0 gives 1024 * 2^-10 = 1.
  static constexpr auto& EaseInExpo = ValueOf<Ease::EaseInExpo>;
  static constexpr auto& EaseOutExpo = ValueOf<Ease::EaseOutExpo>;
  static constexpr auto& EaseInOutExpo = ValueOf<Ease::EaseInOutExpo>;
  // The circular curves take a square root that turns NaN outside a limited range of `value`: [-1,
  // 1] for this one, [0, 2] for EaseOutCirc and [-0.5, 1.5] for EaseInOutCirc.
  static constexpr auto& EaseInCirc = ValueOf<Ease::EaseInCirc>;
  static constexpr auto& EaseOutCirc = ValueOf<Ease::EaseOutCirc>;
  static constexpr auto& EaseInOutCirc = ValueOf<Ease::EaseInOutCirc>;
  static constexpr auto& Spring = ValueOf<Ease::Spring>;
  static constexpr auto& EaseInBounce = ValueOf<Ease::EaseInBounce>;
  static constexpr auto& EaseOutBounce = ValueOf<Ease::EaseOutBounce>;
  static constexpr auto& EaseInOutBounce = ValueOf<Ease::EaseInOutBounce>;
  static constexpr auto& EaseInBack = ValueOf<Ease::EaseInBack>;
  // Runs past `end` before settling: from 0 to 10 it peaks near 11.
  static constexpr auto& EaseOutBack = ValueOf<Ease::EaseOutBack>;
  static constexpr auto& EaseInOutBack = ValueOf<Ease::EaseInOutBack>;
  static constexpr auto& EaseInElastic = ValueOf<Ease::EaseInElastic>;
  static constexpr auto& EaseOutElastic = ValueOf<Ease::EaseOutElastic>;
  static constexpr auto& EaseInOutElastic = ValueOf<Ease::EaseInOutElastic>;

  // The slopes of the curves over `value`, in closed form, taken where the
  // curve is taken: Linear and Spring clamp the value, so past their ends
  // they keep the slope of the end (Linear's is end - start everywhere).
  static constexpr auto& LinearD = SlopeOf<Ease::Linear>;
  // From 0 to 10 at value 0.5 this is 10 * 2 * 0.5 = 10.
  static constexpr auto& EaseInQuadD = SlopeOf<Ease::EaseInQuad>;
  static constexpr auto& EaseOutQuadD = SlopeOf<Ease::EaseOutQuad>;
  static constexpr auto& EaseInOutQuadD = SlopeOf<Ease::EaseInOutQuad>;
  static constexpr auto& EaseInCubicD = SlopeOf<Ease::EaseInCubic>;
  static constexpr auto& EaseOutCubicD = SlopeOf<Ease::EaseOutCubic>;
  static constexpr auto& EaseInOutCubicD = SlopeOf<Ease::EaseInOutCubic>;
  static constexpr auto& EaseInQuartD = SlopeOf<Ease::EaseInQuart>;
  static constexpr auto& EaseOutQuartD = SlopeOf<Ease::EaseOutQuart>;
  static constexpr auto& EaseInOutQuartD = SlopeOf<Ease::EaseInOutQuart>;
  static constexpr auto& EaseInQuintD = SlopeOf<Ease::EaseInQuint>;
  static constexpr auto& EaseOutQuintD = SlopeOf<Ease::EaseOutQuint>;
  static constexpr auto& EaseInOutQuintD = SlopeOf<Ease::EaseInOutQuint>;
  static constexpr auto& EaseInSineD = SlopeOf<Ease::EaseInSine>;
  static constexpr auto& EaseOutSineD = SlopeOf<Ease::EaseOutSine>;
  static constexpr auto& EaseInOutSineD = SlopeOf<Ease::EaseInOutSine>;
  static constexpr auto& EaseInExpoD = SlopeOf<Ease::EaseInExpo>;
  static constexpr auto& EaseOutExpoD = SlopeOf<Ease::EaseOutExpo>;
  static constexpr auto& EaseInOutExpoD = SlopeOf<Ease::EaseInOutExpo>;
  // Grows without bound as the value nears 1, where the circle becomes vertical.
  static constexpr auto& EaseInCircD = SlopeOf<Ease::EaseInCirc>;
  static constexpr auto& EaseOutCircD = SlopeOf<Ease::EaseOutCirc>;
  static constexpr auto& EaseInOutCircD = SlopeOf<Ease::EaseInOutCirc>;
  // From 0 to 10 at value 2, the clamp gives t = 1, where the unit slope is 1 - 1.2 = -0.2, so the
  // result is -2 while the curve itself stays at 10.
  static constexpr auto& SpringD = SlopeOf<Ease::Spring>;
  static constexpr auto& EaseInBounceD = SlopeOf<Ease::EaseInBounce>;
  static constexpr auto& EaseOutBounceD = SlopeOf<Ease::EaseOutBounce>;
  static constexpr auto& EaseInOutBounceD = SlopeOf<Ease::EaseInOutBounce>;
  static constexpr auto& EaseInBackD = SlopeOf<Ease::EaseInBack>;
  static constexpr auto& EaseOutBackD = SlopeOf<Ease::EaseOutBack>;
  static constexpr auto& EaseInOutBackD = SlopeOf<Ease::EaseInOutBack>;
  // At values 0 and 1 the elastic slopes still follow the formula, although the curves return
  // their exact ends there.
  static constexpr auto& EaseInElasticD = SlopeOf<Ease::EaseInElastic>;
  static constexpr auto& EaseOutElasticD = SlopeOf<Ease::EaseOutElastic>;
  static constexpr auto& EaseInOutElasticD = SlopeOf<Ease::EaseInOutElastic>;
};

// The eased fraction: `value` clamped to [0, 1], curve from 0 to 1.
class Easing {
 public:
  // Throws std::out_of_range for a value outside the 32 curves.
  static float Ease(EaseType type, float value);
};

}  // namespace CalMorren::Sembrolith

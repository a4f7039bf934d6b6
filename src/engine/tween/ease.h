#pragma once

#include <optional>
#include <string_view>

namespace engine::tween {

// How a tween's time fraction maps to its value fraction. The numbers are
// stored by configuration assets, so they never change; 37 is the kind that
// takes its shape from an AnimationCurve (see Tween::SetEase).
enum class Ease : int {
  Unset = 0,  // the project default ease (TweenManager::default_ease)
  Linear = 1,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InElastic,
  OutElastic,
  InOutElastic,
  InBack,
  OutBack,
  InOutBack,
  InBounce,
  OutBounce,
  InOutBounce,
  Flash = 32,
  InFlash,
  OutFlash,
  InOutFlash,
  Custom = 37,
};

// The overshoot of the Back eases when none is given.
inline constexpr float kDefaultOvershoot = 1.70158f;

// The eased fraction for time fraction `t` (0 at the start, 1 at the end).
// These are Penner's curves: Back overshoots by `overshoot`; Elastic uses
// amplitude 1 and period 0.3 (0.45 for InOut); Bounce the usual four arcs.
// The Flash eases sweep between 0 and 1 and back, max(1, round(overshoot))
// half-sweeps in all, so an odd count ends at 1 and an even count at 0;
// Flash sweeps at an even pace, InFlash speeds up, OutFlash slows down and
// InOutFlash does both. Unset and Custom evaluate as Linear here: the tween
// resolves them.
[[nodiscard]] float Evaluate(Ease ease, float t, float overshoot = kDefaultOvershoot);

// The published name of an ease ("Linear", "InSine", "OutBack", ...).
[[nodiscard]] std::string_view ToString(Ease ease);
// The ease of a published name; case-sensitive.
[[nodiscard]] std::optional<Ease> ParseEase(std::string_view name);

}  // namespace engine::tween

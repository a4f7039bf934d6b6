/*
 * Maps progress t to an eased value and converts eases to and from their names. Evaluate handles
 * the linear, Flash and specially scaled two-sided eases itself, then looks up the rest in
 * kFamilies, where one In curve serves three eases through OutOf and InOutOf. The overshoot is a
 * strength for the Back eases and a sweep count for the Flash ones; the other curves ignore it.
 */
#include "engine/tween/ease.h"

#include <array>
#include <cmath>
#include <utility>

namespace engine::tween {
namespace {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kHalfPi = kPi / 2;

// Each family is written once as its In curve; Out and InOut are derived.
float OutOf(float (*in)(float, float), float t, float s) { return 1 - in(1 - t, s); }
// Runs the In curve at double speed, then its mirror image. With InQuad, 0.25 gives 0.25 / 2 =
// 0.125 and 0.75 gives 1 - 0.125 = 0.875; the halves meet at 0.5 because in(1) is 1.
float InOutOf(float (*in)(float, float), float t, float s) {
  return t < 0.5f ? in(2 * t, s) / 2 : 1 - in(2 - 2 * t, s) / 2;
}

float InSine(float t, float) { return 1 - std::cos(t * kHalfPi); }
float InQuad(float t, float) { return t * t; }
float InCubic(float t, float) { return t * t * t; }
float InQuart(float t, float) { return t * t * t * t; }
float InQuint(float t, float) { return t * t * t * t * t; }
// The formula alone gives 2^-10 at t = 0, so the start is pinned to exactly 0.
float InExpo(float t, float) { return t == 0 ? 0 : std::exp2(10 * (t - 1)); }
float InCirc(float t, float) { return 1 - std::sqrt(std::max(0.0f, 1 - t * t)); }
// Negative while 0 < t < s / (s + 1), the pull back before the run: s = 1 and t = 0.25 give
// -0.03125.
float InBack(float t, float s) { return t * t * ((s + 1) * t - s); }

float InElasticWithPeriod(float t, float period) {
  // Pins both ends exactly; the damped sine alone would not start at 0.
  if (t == 0 || t == 1) return t;
  const float shift = period / 4;  // amplitude 1
  return -std::exp2(10 * (t - 1)) * std::sin((t - 1 - shift) * (2 * kPi) / period);
}
float InElastic(float t, float) { return InElasticWithPeriod(t, 0.3f); }

// Four parabolas that reach 1 where they meet, which works because k is d squared. At t = 1 the
// last gives 7.5625 * (0.125 / 2.75)^2 + 0.984375 = 1.
float OutBounce(float t) {
  constexpr float k = 7.5625f;
  constexpr float d = 2.75f;
  if (t < 1 / d) return k * t * t;
  if (t < 2 / d) {
    t -= 1.5f / d;
    return k * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return k * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return k * t * t + 0.984375f;
}
float InBounce(float t, float) { return 1 - OutBounce(1 - t); }

// A triangle wave of `count` half-sweeps between 0 and 1 over t in [0, 1].
float Sweeps(float t, float overshoot) {
  // Rounded, with at least one sweep. Three sweeps at t = 0.4 give phase 1.2, which is in the
  // second, falling sweep, so the result is 0.8. An even count ends back at 0.
  const int count = std::max(1, static_cast<int>(std::lround(overshoot)));
  if (t >= 1) return count % 2 == 1 ? 1.0f : 0.0f;
  if (t <= 0) return 0;
  const float phase = t * static_cast<float>(count);
  const float whole = std::floor(phase);
  const float part = phase - whole;
  return static_cast<int>(whole) % 2 == 0 ? part : 1 - part;
}

using Curve = float (*)(float, float);
struct Family {
  Ease in;
  Curve curve;
};
constexpr std::array kFamilies = {
    Family{Ease::InSine, InSine},     Family{Ease::InQuad, InQuad},       Family{Ease::InCubic, InCubic},
    Family{Ease::InQuart, InQuart},   Family{Ease::InQuint, InQuint},     Family{Ease::InExpo, InExpo},
    Family{Ease::InCirc, InCirc},     Family{Ease::InElastic, InElastic}, Family{Ease::InBack, InBack},
    Family{Ease::InBounce, InBounce},
};

constexpr std::array<std::pair<Ease, std::string_view>, 37> kNames = {{
    {Ease::Unset, "Unset"},           {Ease::Linear, "Linear"},
    {Ease::InSine, "InSine"},         {Ease::OutSine, "OutSine"},
    {Ease::InOutSine, "InOutSine"},   {Ease::InQuad, "InQuad"},
    {Ease::OutQuad, "OutQuad"},       {Ease::InOutQuad, "InOutQuad"},
    {Ease::InCubic, "InCubic"},       {Ease::OutCubic, "OutCubic"},
    {Ease::InOutCubic, "InOutCubic"}, {Ease::InQuart, "InQuart"},
    {Ease::OutQuart, "OutQuart"},     {Ease::InOutQuart, "InOutQuart"},
    {Ease::InQuint, "InQuint"},       {Ease::OutQuint, "OutQuint"},
    {Ease::InOutQuint, "InOutQuint"}, {Ease::InExpo, "InExpo"},
    {Ease::OutExpo, "OutExpo"},       {Ease::InOutExpo, "InOutExpo"},
    {Ease::InCirc, "InCirc"},         {Ease::OutCirc, "OutCirc"},
    {Ease::InOutCirc, "InOutCirc"},   {Ease::InElastic, "InElastic"},
    {Ease::OutElastic, "OutElastic"}, {Ease::InOutElastic, "InOutElastic"},
    {Ease::InBack, "InBack"},         {Ease::OutBack, "OutBack"},
    {Ease::InOutBack, "InOutBack"},   {Ease::InBounce, "InBounce"},
    {Ease::OutBounce, "OutBounce"},   {Ease::InOutBounce, "InOutBounce"},
    {Ease::Flash, "Flash"},           {Ease::InFlash, "InFlash"},
    {Ease::OutFlash, "OutFlash"},     {Ease::InOutFlash, "InOutFlash"},
    {Ease::Custom, "Custom"},
}};

}  // namespace

float Evaluate(Ease ease, float t, float overshoot) {
  switch (ease) {
    case Ease::Unset:
    case Ease::Linear:
    case Ease::Custom: return t;
    case Ease::InOutElastic:
      // Penner widens the period of the two-sided elastic by half.
      return t < 0.5f ? InElasticWithPeriod(2 * t, 0.45f) / 2 : 1 - InElasticWithPeriod(2 - 2 * t, 0.45f) / 2;
    case Ease::InOutBack:
      // Penner's two-sided back scales the overshoot so each half matches.
      return InOutOf(InBack, t, overshoot * 1.525f);
    case Ease::Flash: return Sweeps(t, overshoot);
    case Ease::InFlash: return Sweeps(t * t, overshoot);
    case Ease::OutFlash: return Sweeps(1 - (1 - t) * (1 - t), overshoot);
    case Ease::InOutFlash: return Sweeps(InOutOf(InQuad, t, 0), overshoot);
    default: break;
  }
  // Relies on the enum listing Out and InOut straight after their In value. The two-sided elastic
  // and back eases have returned above, so they do not reach the plain InOutOf here; a value that
  // matches no family yields t.
  const int value = static_cast<int>(ease);
  for (const Family& family : kFamilies) {
    const int in = static_cast<int>(family.in);
    if (value == in) return family.curve(t, overshoot);
    if (value == in + 1) return OutOf(family.curve, t, overshoot);
    if (value == in + 2) return InOutOf(family.curve, t, overshoot);
  }
  return t;
}

std::string_view ToString(Ease ease) {
  for (const auto& [value, name] : kNames)
    if (value == ease) return name;
  return "Unset";
}

// The match is exact, case included: "outquad" gives nullopt, while "Unset" gives Ease::Unset.
std::optional<Ease> ParseEase(std::string_view name) {
  for (const auto& [value, text] : kNames)
    if (text == name) return value;
  return std::nullopt;
}

}  // namespace engine::tween

/*
 * Two parallel tables, indexed by EaseType, hold each curve on the unit interval and its slope.
 * EasingFunction looks up an entry, feeds it the raw or clamped value and scales the result to the
 * caller's start and end; Easing clamps first and returns the unit result. A change to a curve
 * needs the matching change in the slope table, since slopes are written out by hand and not
 * measured from the curves.
 */
#include "ui/sembrolith/easing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

namespace CalMorren::Sembrolith {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// Sets the overshoot: with this value EaseInBack dips to about -0.1 before rising, and EaseOutBack
// peaks at about 1.1.
constexpr float kBack = 1.70158f;
constexpr float kPeriod = 0.3f;
// A quarter period of shift makes the sine exactly -1 at u = 0, so EaseOutElastic's formula starts
// at 1 * -1 + 1 = 0.
constexpr float kElasticShift = kPeriod / 4;

// Four parabolas of equal steepness. 7.5625 is 2.75 squared, so the first reaches 1 at t = 1/2.75;
// the later ones dip to 0.75, 0.9375 and 0.984375 and return to 1. For t = 0.5 the second applies:
// 7.5625 * 0.04545^2 + 0.75 = 0.765625.
float Bounce(float t) {
  if (t < 1 / 2.75f) return 7.5625f * t * t;
  if (t < 2 / 2.75f) {
    t -= 1.5f / 2.75f;
    return 7.5625f * t * t + 0.75f;
  }
  if (t < 2.5f / 2.75f) {
    t -= 2.25f / 2.75f;
    return 7.5625f * t * t + 0.9375f;
  }
  t -= 2.625f / 2.75f;
  return 7.5625f * t * t + 0.984375f;
}

float InOut(float t, float (*in)(float u), float (*out)(float u)) {
  // Each half runs a full curve at double speed and half height. EaseInOutQuad at t = 0.75 has u =
  // 1.5, so out(0.5) = 0.75 and the result is (0.75 + 1) / 2 = 0.875.
  const float u = 2 * t;
  return u < 1 ? in(u) / 2 : (out(u - 1) + 1) / 2;
}

float Elastic(float u) { return std::sin((u - kElasticShift) * 2 * kPi / kPeriod); }

using Curve = float (*)(float);

// The unit curves g(t), by EaseType value.
constexpr std::array<Curve, 32> kCurves = {
    [](float t) { return t; },
    [](float t) { return t * t; },
    [](float t) { return -t * (t - 2); },
    [](float t) {
      return InOut(
          t, [](float u) { return u * u; }, [](float u) { return -(u * (u - 2)); });
    },
    [](float t) { return t * t * t; },
    [](float t) {
      t -= 1;
      return t * t * t + 1;
    },
    [](float t) {
      return InOut(
          t, [](float u) { return u * u * u; },
          [](float u) {
            u -= 1;
            return u * u * u + 1;
          });
    },
    [](float t) { return t * t * t * t; },
    [](float t) {
      t -= 1;
      // An even power loses the sign of t - 1, so it is negated here, where the cubic and quintic
      // just add 1. At t = 0.5 this gives 1 - 0.0625 = 0.9375.
      return -(t * t * t * t - 1);
    },
    [](float t) {
      return InOut(
          t, [](float u) { return u * u * u * u; },
          [](float u) {
            u -= 1;
            return -(u * u * u * u - 1);
          });
    },
    [](float t) { return t * t * t * t * t; },
    [](float t) {
      t -= 1;
      return t * t * t * t * t + 1;
    },
    [](float t) {
      return InOut(
          t, [](float u) { return u * u * u * u * u; },
          [](float u) {
            u -= 1;
            return u * u * u * u * u + 1;
          });
    },
    [](float t) { return 1 - std::cos(t * kPi / 2); },
    [](float t) { return std::sin(t * kPi / 2); },
    [](float t) { return -(std::cos(kPi * t) - 1) / 2; },
    [](float t) { return std::pow(2.0f, 10 * (t - 1)); },
    [](float t) { return 1 - std::pow(2.0f, -10 * t); },
    [](float t) {
      // The exponentials stop just short of their ends: t = 0 gives 2^-10 / 2, about 0.0005, and t
      // = 1 about 0.9995.
      return InOut(
          t, [](float u) { return std::pow(2.0f, 10 * (u - 1)); }, [](float u) { return 1 - std::pow(2.0f, -10 * u); });
    },
    [](float t) { return -(std::sqrt(1 - t * t) - 1); },
    [](float t) {
      t -= 1;
      return std::sqrt(1 - t * t);
    },
    [](float t) {
      return InOut(
          t, [](float u) { return -(std::sqrt(1 - u * u) - 1); },
          [](float u) {
            u -= 1;
            return std::sqrt(1 - u * u);
          });
    },
    [](float t) {
      // The wobble fades through pow(1 - t, 2.2), which is 0 at t = 1, leaving exactly 1. At t = 0
      // the sine and t are both 0.
      return (std::sin(t * kPi * (0.2f + 2.5f * t * t * t)) * std::pow(1 - t, 2.2f) + t) * (1 + 1.2f * (1 - t));
    },
    [](float t) { return 1 - Bounce(1 - t); },
    [](float t) { return Bounce(t); },
    [](float t) { return t < 0.5f ? (1 - Bounce(1 - 2 * t)) / 2 : Bounce(2 * t - 1) / 2 + 0.5f; },
    [](float t) { return t * t * ((kBack + 1) * t - kBack); },
    [](float t) {
      t -= 1;
      return t * t * ((kBack + 1) * t + kBack) + 1;
    },
    [](float t) {
      // InOut halves the overshoot, so it is enlarged first: the dip grows to about 0.2 and
      // halving brings it back to the 0.1 of EaseInBack.
      constexpr float s = kBack * 1.525f;
      return InOut(
          t, [](float u) { return u * u * ((s + 1) * u - s); },
          [](float u) {
            u -= 1;
            return u * u * ((s + 1) * u + s) + 1;
          });
    },
    [](float t) { return t == 0   ? 0.0f
                         : t == 1 ? 1.0f
                                  : -std::pow(2.0f, 10 * (t - 1)) * Elastic(t - 1); },
    [](float t) { return t == 0   ? 0.0f
                         : t == 1 ? 1.0f
                                  : std::pow(2.0f, -10 * t) * Elastic(t) + 1; },
    [](float t) {
      // The formula only comes near its ends, because the exponential never reaches 0, so both
      // ends are returned exactly.
      if (t == 0) return 0.0f;
      const float u = 2 * t;
      if (u == 2) return 1.0f;
      if (u < 1) return -std::pow(2.0f, 10 * (u - 1)) * Elastic(u - 1) / 2;
      return std::pow(2.0f, -10 * (u - 1)) * Elastic(u - 1) / 2 + 1;
    },
};

constexpr float kLn2 = EasingFunction::NATURAL_LOG_OF_2;
constexpr float kBounce = 7.5625f;

// The slope over t of InOut(t, in, out), from the slopes of `in` and `out`.
float InOutSlope(float t, float (*in)(float u), float (*out)(float u)) {
  // Doubling the speed and halving the height cancel in the slope, so no factor is needed.
  // EaseInOutQuad at t = 0.25 gives in(0.5) = 1.
  const float u = 2 * t;
  return u < 1 ? in(u) : out(u - 1);
}

// Must keep the same breakpoints as Bounce; its added constants vanish in the slope. The sign
// flips at each impact: at t = 1/2.75 the slope jumps from 5.5 to -2.75.
float BounceSlope(float t) {
  if (t < 1 / 2.75f) return 2 * kBounce * t;
  if (t < 2 / 2.75f) return 2 * kBounce * (t - 1.5f / 2.75f);
  if (t < 2.5f / 2.75f) return 2 * kBounce * (t - 2.25f / 2.75f);
  return 2 * kBounce * (t - 2.625f / 2.75f);
}

float ElasticSlope(float u) { return std::cos((u - kElasticShift) * 2 * kPi / kPeriod) * 2 * kPi / kPeriod; }

// The slopes of the elastic formulas, the end cases aside.
float InElasticSlope(float t) {
  const float grow = std::pow(2.0f, 10 * (t - 1));
  // Product rule: the slope of 2^(10(t - 1)) is itself times 10 ln 2, and the leading minus is the
  // one in the curve.
  return -(10 * kLn2 * grow * Elastic(t - 1) + grow * ElasticSlope(t - 1));
}
float OutElasticSlope(float t) {
  const float decay = std::pow(2.0f, -10 * t);
  return -10 * kLn2 * decay * Elastic(t) + decay * ElasticSlope(t);
}

float SpringSlope(float t) {
  const float phase = kPi * t * (0.2f + 2.5f * t * t * t);
  // The phase is kPi * (0.2t + 2.5t^4), hence the 10t^3 term here.
  const float phaseSlope = kPi * (0.2f + 10 * t * t * t);
  const float rest = 1 - t;
  const float wave = std::sin(phase) * std::pow(rest, 2.2f) + t;
  const float waveSlope =
      std::cos(phase) * phaseSlope * std::pow(rest, 2.2f) - 2.2f * std::sin(phase) * std::pow(rest, 1.2f) + 1;
  const float gain = 1 + 1.2f * rest;
  // Product rule again; -1.2 is the slope of the gain.
  return waveSlope * gain - 1.2f * wave;
}

// The slopes g'(t) of the unit curves, by EaseType value.
constexpr std::array<Curve, 32> kSlopes = {
    [](float) { return 1.0f; },
    [](float t) { return 2 * t; },
    [](float t) { return 2 - 2 * t; },
    [](float t) {
      return InOutSlope(
          t, [](float u) { return 2 * u; }, [](float u) { return 2 - 2 * u; });
    },
    [](float t) { return 3 * t * t; },
    [](float t) { return 3 * (t - 1) * (t - 1); },
    [](float t) {
      return InOutSlope(
          t, [](float u) { return 3 * u * u; }, [](float u) { return 3 * (u - 1) * (u - 1); });
    },
    [](float t) { return 4 * t * t * t; },
    [](float t) { return -4 * (t - 1) * (t - 1) * (t - 1); },
    [](float t) {
      return InOutSlope(
          t, [](float u) { return 4 * u * u * u; }, [](float u) { return -4 * (u - 1) * (u - 1) * (u - 1); });
    },
    [](float t) { return 5 * t * t * t * t; },
    [](float t) { return 5 * (t - 1) * (t - 1) * (t - 1) * (t - 1); },
    [](float t) {
      return InOutSlope(
          t, [](float u) { return 5 * u * u * u * u; },
          [](float u) { return 5 * (u - 1) * (u - 1) * (u - 1) * (u - 1); });
    },
    [](float t) { return kPi / 2 * std::sin(t * kPi / 2); },
    [](float t) { return kPi / 2 * std::cos(t * kPi / 2); },
    [](float t) { return kPi / 2 * std::sin(kPi * t); },
    [](float t) { return 10 * kLn2 * std::pow(2.0f, 10 * (t - 1)); },
    [](float t) { return 10 * kLn2 * std::pow(2.0f, -10 * t); },
    [](float t) {
      return InOutSlope(
          t, [](float u) { return 10 * kLn2 * std::pow(2.0f, 10 * (u - 1)); },
          [](float u) { return 10 * kLn2 * std::pow(2.0f, -10 * u); });
    },
    [](float t) { return t / std::sqrt(1 - t * t); },
    [](float t) { return (1 - t) / std::sqrt(1 - (t - 1) * (t - 1)); },
    [](float t) {
      return InOutSlope(
          t, [](float u) { return u / std::sqrt(1 - u * u); },
          [](float u) { return (1 - u) / std::sqrt(1 - (u - 1) * (u - 1)); });
    },
    SpringSlope,
    [](float t) { return BounceSlope(1 - t); },
    BounceSlope,
    [](float t) { return t < 0.5f ? BounceSlope(1 - 2 * t) : BounceSlope(2 * t - 1); },
    [](float t) { return 3 * (kBack + 1) * t * t - 2 * kBack * t; },
    [](float t) {
      t -= 1;
      return 3 * (kBack + 1) * t * t + 2 * kBack * t;
    },
    [](float t) {
      constexpr float s = kBack * 1.525f;
      return InOutSlope(
          t, [](float u) { return 3 * (s + 1) * u * u - 2 * s * u; },
          [](float u) {
            u -= 1;
            return 3 * (s + 1) * u * u + 2 * s * u;
          });
    },
    InElasticSlope,
    OutElasticSlope,
    [](float t) { return InOutSlope(t, InElasticSlope, OutElasticSlope); },
};

// Guards both tables, which have the same size. A negative enum value converts to a huge unsigned
// index and so fails the same test.
std::size_t IndexOf(EaseType type) {
  const auto index = static_cast<std::size_t>(type);
  if (index >= kCurves.size()) throw std::out_of_range("no ease " + std::to_string(static_cast<int>(type)));
  return index;
}

Curve CurveOf(EaseType type) { return kCurves[IndexOf(type)]; }

// The value a curve is taken at: Linear and Spring clamp it.
float Argument(EaseType type, float value) {
  // Spring needs the clamp because a negative 1 - t raised to 2.2 is NaN.
  return type == EaseType::Linear || type == EaseType::Spring ? std::clamp(value, 0.0f, 1.0f) : value;
}

}  // namespace

EasingFunction::Function EasingFunction::GetEasingFunction(Ease ease) {
  // Called only for its check, so a bad ease throws here and not when the returned function is
  // first used.
  IndexOf(ease);
  return [ease](float start, float end, float value) { return Value(ease, start, end, value); };
}

EasingFunction::Function EasingFunction::GetEasingFunctionDerivative(Ease ease) {
  IndexOf(ease);
  return [ease](float start, float end, float value) { return Slope(ease, start, end, value); };
}

float EasingFunction::Value(Ease ease, float start, float end, float value) {
  // The result may leave the range from start to end. EaseInQuad from 10 to 20 gives 12.5 at value
  // 0.5, but 50 at value 2.
  return start + (end - start) * CurveOf(ease)(Argument(ease, value));
}

float EasingFunction::Slope(Ease ease, float start, float end, float value) {
  return (end - start) * kSlopes[IndexOf(ease)](Argument(ease, value));
}

// The clamp limits only the input; back and elastic curves can still return results outside [0,
// 1].
float Easing::Ease(EaseType type, float value) { return CurveOf(type)(std::clamp(value, 0.0f, 1.0f)); }

}  // namespace CalMorren::Sembrolith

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
constexpr float kBack = 1.70158f;
constexpr float kPeriod = 0.3f;
constexpr float kElasticShift = kPeriod / 4;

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
      if (t == 0) return 0.0f;
      const float u = 2 * t;
      if (u == 2) return 1.0f;
      if (u < 1) return -std::pow(2.0f, 10 * (u - 1)) * Elastic(u - 1) / 2;
      return std::pow(2.0f, -10 * (u - 1)) * Elastic(u - 1) / 2 + 1;
    },
};

Curve CurveOf(EaseType type) {
  const auto index = static_cast<std::size_t>(type);
  if (index >= kCurves.size()) throw std::out_of_range("no ease " + std::to_string(static_cast<int>(type)));
  return kCurves[index];
}

}  // namespace

EasingFunction::Function EasingFunction::GetEasingFunction(Ease ease) {
  const Curve curve = CurveOf(ease);
  const bool clamps = ease == Ease::Linear || ease == Ease::Spring;
  return [curve, clamps](float start, float end, float value) {
    return start + (end - start) * curve(clamps ? std::clamp(value, 0.0f, 1.0f) : value);
  };
}

EasingFunction::Function EasingFunction::GetEasingFunctionDerivative(Ease ease) {
  return [function = GetEasingFunction(ease)](float start, float end, float value) {
    constexpr float h = 1e-3f;
    return (function(start, end, value + h) - function(start, end, value - h)) / (2 * h);
  };
}

float Easing::Ease(EaseType type, float value) { return CurveOf(type)(std::clamp(value, 0.0f, 1.0f)); }

}  // namespace CalMorren::Sembrolith

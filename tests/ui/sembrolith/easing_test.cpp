#include "ui/sembrolith/easing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace CalMorren::Sembrolith {
namespace {

struct EaseCase {
  EaseType type;
  float t;
  float expected;
};

TEST(EasingTest, CurvesAtFixedPoints) {
  const EaseCase cases[] = {
      {EaseType::Linear, 0.3f, 0.3f},
      {EaseType::EaseInQuad, 0.5f, 0.25f},
      {EaseType::EaseOutQuad, 0.5f, 0.75f},
      {EaseType::EaseInOutQuad, 0.25f, 0.125f},
      {EaseType::EaseInOutQuad, 0.75f, 0.875f},
      {EaseType::EaseInCubic, 0.5f, 0.125f},
      {EaseType::EaseOutCubic, 0.5f, 0.875f},
      {EaseType::EaseInOutCubic, 0.75f, 0.9375f},
      {EaseType::EaseInOutQuart, 0.75f, 0.96875f},
      {EaseType::EaseOutQuint, 0.5f, 0.96875f},
      {EaseType::EaseInSine, 1.0f, 1.0f},
      {EaseType::EaseInOutSine, 0.5f, 0.5f},
      {EaseType::EaseInExpo, 0.0f, std::pow(2.0f, -10.0f)},
      {EaseType::EaseOutExpo, 1.0f, 1 - std::pow(2.0f, -10.0f)},
      {EaseType::EaseInOutExpo, 0.5f, 0.5f},
      {EaseType::EaseInCirc, 1.0f, 1.0f},
      {EaseType::EaseOutCirc, 0.0f, 0.0f},
      {EaseType::Spring, 1.0f, 1.0f},
      {EaseType::EaseOutBounce, 0.2f, 0.3025f},
      {EaseType::EaseOutBounce, 0.5f, 0.765625f},
      {EaseType::EaseOutBounce, 1.0f, 1.0f},
      {EaseType::EaseInBounce, 0.0f, 0.0f},
      {EaseType::EaseInOutBounce, 0.5f, 0.5f},
      {EaseType::EaseInBack, 1.0f, 1.0f},
      {EaseType::EaseInElastic, 0.0f, 0.0f},
      {EaseType::EaseOutElastic, 1.0f, 1.0f},
      {EaseType::EaseInOutElastic, 1.0f, 1.0f},
      // Clamped before the curve.
      {EaseType::Linear, -2.0f, 0.0f},
      {EaseType::EaseInQuad, 3.0f, 1.0f},
  };
  for (const auto& c : cases)
    EXPECT_NEAR(Easing::Ease(c.type, c.t), c.expected, 1e-5f) << static_cast<int>(c.type) << " at " << c.t;
}

TEST(EasingTest, BackOvershootsAndElasticRings) {
  EXPECT_GT(Easing::Ease(EaseType::EaseOutBack, 0.8f), 1.0f);
  EXPECT_LT(Easing::Ease(EaseType::EaseInBack, 0.2f), 0.0f);
  EXPECT_GT(Easing::Ease(EaseType::EaseOutElastic, 0.1f), 1.0f);
}

TEST(EasingTest, UnknownValuesFail) {
  EXPECT_THROW(Easing::Ease(static_cast<EaseType>(32), 0.5f), std::out_of_range);
  EXPECT_THROW(EasingFunction::GetEasingFunction(static_cast<EaseType>(-1)), std::out_of_range);
}

TEST(EasingFunctionTest, ScalesToItsRangeAndOnlyLinearAndSpringClamp) {
  const auto linear = EasingFunction::GetEasingFunction(EaseType::Linear);
  EXPECT_FLOAT_EQ(linear(10, 20, 0.5f), 15);
  EXPECT_FLOAT_EQ(linear(10, 20, 2), 20);
  const auto quad = EasingFunction::GetEasingFunction(EaseType::EaseInQuad);
  EXPECT_FLOAT_EQ(quad(0, 10, 2), 40);
}

// The slope a difference quotient of the curve measures, h either side, or
// one side at the ends of a curve that clamps there.
float MeasuredSlope(EaseType type, float t, float start, float end) {
  const auto curve = EasingFunction::GetEasingFunction(type);
  constexpr float h = 1e-3f;
  const float before = t - h < 0 ? t : t - h;
  const float after = t + h > 1 ? t : t + h;
  return (curve(start, end, after) - curve(start, end, before)) / (after - before);
}

TEST(EasingFunctionTest, SlopesMatchTheCurvesInsideAndAtTheClampedEnds) {
  constexpr float kStart = 2;
  constexpr float kEnd = 5;
  for (int type = 0; type < 32; ++type) {
    const auto ease = static_cast<EaseType>(type);
    const auto slope = EasingFunction::GetEasingFunctionDerivative(ease);
    // Away from the joins of the piecewise curves.
    for (const float t : {0.2f, 0.42f, 0.58f, 0.77f}) {
      const float measured = MeasuredSlope(ease, t, kStart, kEnd);
      EXPECT_NEAR(slope(kStart, kEnd, t), measured, 1e-2f * std::max(1.0f, std::abs(measured))) << type << " at " << t;
    }
  }
  for (const EaseType clamped : {EaseType::Linear, EaseType::Spring})
    for (const float t : {0.0f, 1.0f}) {
      const float measured = MeasuredSlope(clamped, t, kStart, kEnd);
      EXPECT_NEAR(EasingFunction::GetEasingFunctionDerivative(clamped)(kStart, kEnd, t), measured,
                  1e-2f * std::max(1.0f, std::abs(measured)))
          << static_cast<int>(clamped) << " at " << t;
    }
  const auto linear = EasingFunction::GetEasingFunctionDerivative(EaseType::Linear);
  for (const float t : {-1.0f, 0.0f, 0.5f, 1.0f, 2.0f}) EXPECT_FLOAT_EQ(linear(kStart, kEnd, t), 3) << t;
}

TEST(EasingFunctionTest, NamedSlopeCompanionsAreTheTablesSlopes) {
  struct Named {
    float (*slope)(float, float, float);
    EaseType ease;
  };
  const Named named[] = {{EasingFunction::LinearD, EaseType::Linear},
                         {EasingFunction::EaseInQuadD, EaseType::EaseInQuad},
                         {EasingFunction::EaseOutBounceD, EaseType::EaseOutBounce},
                         {EasingFunction::SpringD, EaseType::Spring},
                         {EasingFunction::EaseInOutElasticD, EaseType::EaseInOutElastic}};
  for (const Named& n : named)
    for (const float t : {0.0f, 0.3f, 0.8f})
      EXPECT_FLOAT_EQ(n.slope(2, 5, t), EasingFunction::GetEasingFunctionDerivative(n.ease)(2, 5, t))
          << static_cast<int>(n.ease) << " at " << t;
  EXPECT_FLOAT_EQ(EasingFunction::LinearD(2, 5, 0), 3);
  EXPECT_FLOAT_EQ(EasingFunction::LinearD(2, 5, 1), 3);
}

}  // namespace
}  // namespace CalMorren::Sembrolith

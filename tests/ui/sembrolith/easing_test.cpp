/*
 * Checks the easing curves and their slopes in three ways. Fixed points pin the normalised curves
 * of Easing::Ease, which clamps its input to 0 to 1. A numerical difference quotient checks each
 * derivative against the curve it belongs to, and a table ties each named function to what the
 * lookup by EaseType returns. The EasingFunction curves take a start, an end and a position, and
 * apart from Linear and Spring they keep going outside 0 to 1.
 */
#include "ui/sembrolith/easing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace CalMorren::Sembrolith {
namespace {

// One point on a curve: the position passed in and the value expected back.
struct EaseCase {
  EaseType type;
  float t;
  float expected;
};

// The expected values follow from the formulas. EaseInOutQuad at 0.75 is 1 - 2 * 0.25^2 = 0.875,
// and EaseOutBounce at 0.2 is 7.5625 * 0.2^2 = 0.3025. The exponential curves do not quite touch
// their ends: EaseInExpo starts at 2^-10, not at 0. In the last row an unclamped 3 would give 9
// instead of 1.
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

// Back and elastic curves must leave the range 0 to 1 on the way, so code that uses an eased value
// cannot assume it stays inside.
TEST(EasingTest, BackOvershootsAndElasticRings) {
  EXPECT_GT(Easing::Ease(EaseType::EaseOutBack, 0.8f), 1.0f);
  EXPECT_LT(Easing::Ease(EaseType::EaseInBack, 0.2f), 0.0f);
  EXPECT_GT(Easing::Ease(EaseType::EaseOutElastic, 0.1f), 1.0f);
}

TEST(EasingTest, UnknownValuesFail) {
  // The valid values are 0 to 31, so 32 is the first one past the end and -1 the last one before
  // the start.
  EXPECT_THROW(Easing::Ease(static_cast<EaseType>(32), 0.5f), std::out_of_range);
  EXPECT_THROW(EasingFunction::GetEasingFunction(static_cast<EaseType>(-1)), std::out_of_range);
}

TEST(EasingFunctionTest, ScalesToItsRangeAndOnlyLinearAndSpringClamp) {
  const auto linear = EasingFunction::GetEasingFunction(EaseType::Linear);
  EXPECT_FLOAT_EQ(linear(10, 20, 0.5f), 15);
  // Position 2 is clamped to 1 and gives the end value 20. The quadratic curve below is not
  // clamped and gives 10 * 2^2 = 40.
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
  // Divides by the distance really used, not by 2h. At t = 0 the samples are 0 and 0.001, so the
  // distance is h, and a fixed 2h would halve the slope.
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
      // The tolerance is 1% of the measured slope but at least 0.01, so steep curves get room for
      // the error of the quotient and flat ones are not held to an impossible precision. A slope
      // of 30 may be off by 0.3.
      EXPECT_NEAR(slope(kStart, kEnd, t), measured, 1e-2f * std::max(1.0f, std::abs(measured))) << type << " at " << t;
    }
  }
  // Sampling beyond the ends of these two would hit the clamped, flat part and measure too small a
  // slope, so the ends are compared with the one-sided quotient.
  for (const EaseType clamped : {EaseType::Linear, EaseType::Spring})
    for (const float t : {0.0f, 1.0f}) {
      const float measured = MeasuredSlope(clamped, t, kStart, kEnd);
      EXPECT_NEAR(EasingFunction::GetEasingFunctionDerivative(clamped)(kStart, kEnd, t), measured,
                  1e-2f * std::max(1.0f, std::abs(measured)))
          << static_cast<int>(clamped) << " at " << t;
    }
  const auto linear = EasingFunction::GetEasingFunctionDerivative(EaseType::Linear);
  // The slope is the range, 5 - 2 = 3, and it stays 3 outside 0 to 1 even though the curve itself
  // is clamped there.
  for (const float t : {-1.0f, 0.0f, 0.5f, 1.0f, 2.0f}) EXPECT_FLOAT_EQ(linear(kStart, kEnd, t), 3) << t;
}

// Exact equality, except that two NaN results also count as equal, which == alone would deny.
// EaseInCirc at 1.25 takes the root of 1 - 1.5625 and needs this.
bool Same(float a, float b) { return a == b || (std::isnan(a) && std::isnan(b)); }

TEST(EasingFunctionTest, EachNamedCurveAndSlopeIsTheTablesForItsValue) {
  using Named = float (*)(float, float, float);
  struct Case {
    EaseType ease;
    Named curve;
    Named slope;
  };
  // Listed in the order of the enum values, because the loop below uses the index as the value.
  const Case cases[] = {
      {EaseType::Linear, EasingFunction::Linear, EasingFunction::LinearD},
      {EaseType::EaseInQuad, EasingFunction::EaseInQuad, EasingFunction::EaseInQuadD},
      {EaseType::EaseOutQuad, EasingFunction::EaseOutQuad, EasingFunction::EaseOutQuadD},
      {EaseType::EaseInOutQuad, EasingFunction::EaseInOutQuad, EasingFunction::EaseInOutQuadD},
      {EaseType::EaseInCubic, EasingFunction::EaseInCubic, EasingFunction::EaseInCubicD},
      {EaseType::EaseOutCubic, EasingFunction::EaseOutCubic, EasingFunction::EaseOutCubicD},
      {EaseType::EaseInOutCubic, EasingFunction::EaseInOutCubic, EasingFunction::EaseInOutCubicD},
      {EaseType::EaseInQuart, EasingFunction::EaseInQuart, EasingFunction::EaseInQuartD},
      {EaseType::EaseOutQuart, EasingFunction::EaseOutQuart, EasingFunction::EaseOutQuartD},
      {EaseType::EaseInOutQuart, EasingFunction::EaseInOutQuart, EasingFunction::EaseInOutQuartD},
      {EaseType::EaseInQuint, EasingFunction::EaseInQuint, EasingFunction::EaseInQuintD},
      {EaseType::EaseOutQuint, EasingFunction::EaseOutQuint, EasingFunction::EaseOutQuintD},
      {EaseType::EaseInOutQuint, EasingFunction::EaseInOutQuint, EasingFunction::EaseInOutQuintD},
      {EaseType::EaseInSine, EasingFunction::EaseInSine, EasingFunction::EaseInSineD},
      {EaseType::EaseOutSine, EasingFunction::EaseOutSine, EasingFunction::EaseOutSineD},
      {EaseType::EaseInOutSine, EasingFunction::EaseInOutSine, EasingFunction::EaseInOutSineD},
      {EaseType::EaseInExpo, EasingFunction::EaseInExpo, EasingFunction::EaseInExpoD},
      {EaseType::EaseOutExpo, EasingFunction::EaseOutExpo, EasingFunction::EaseOutExpoD},
      {EaseType::EaseInOutExpo, EasingFunction::EaseInOutExpo, EasingFunction::EaseInOutExpoD},
      {EaseType::EaseInCirc, EasingFunction::EaseInCirc, EasingFunction::EaseInCircD},
      {EaseType::EaseOutCirc, EasingFunction::EaseOutCirc, EasingFunction::EaseOutCircD},
      {EaseType::EaseInOutCirc, EasingFunction::EaseInOutCirc, EasingFunction::EaseInOutCircD},
      {EaseType::Spring, EasingFunction::Spring, EasingFunction::SpringD},
      {EaseType::EaseInBounce, EasingFunction::EaseInBounce, EasingFunction::EaseInBounceD},
      {EaseType::EaseOutBounce, EasingFunction::EaseOutBounce, EasingFunction::EaseOutBounceD},
      {EaseType::EaseInOutBounce, EasingFunction::EaseInOutBounce, EasingFunction::EaseInOutBounceD},
      {EaseType::EaseInBack, EasingFunction::EaseInBack, EasingFunction::EaseInBackD},
      {EaseType::EaseOutBack, EasingFunction::EaseOutBack, EasingFunction::EaseOutBackD},
      {EaseType::EaseInOutBack, EasingFunction::EaseInOutBack, EasingFunction::EaseInOutBackD},
      {EaseType::EaseInElastic, EasingFunction::EaseInElastic, EasingFunction::EaseInElasticD},
      {EaseType::EaseOutElastic, EasingFunction::EaseOutElastic, EasingFunction::EaseOutElasticD},
      {EaseType::EaseInOutElastic, EasingFunction::EaseInOutElastic, EasingFunction::EaseInOutElasticD},
  };
  // Stops the test before the loop could index past the table. Together with the check that entry
  // i has value i, it proves that each value from 0 to 31 appears exactly once.
  ASSERT_EQ(std::size(cases), 32u);
  for (int i = 0; i < 32; ++i) {
    const Case& c = cases[i];
    ASSERT_EQ(static_cast<int>(c.ease), i);
    const auto curve = EasingFunction::GetEasingFunction(c.ease);
    const auto slope = EasingFunction::GetEasingFunctionDerivative(c.ease);
    // Outside [0, 1] too, where only Linear and Spring clamp (and the
    // circular curves have no value).
    for (const float t : {-0.25f, 0.0f, 0.3f, 0.65f, 1.0f, 1.25f}) {
      // Compares without a tolerance, as the named function and the one looked up should compute
      // the same thing.
      EXPECT_TRUE(Same(c.curve(2, 5, t), curve(2, 5, t))) << i << " at " << t;
      EXPECT_TRUE(Same(c.slope(2, 5, t), slope(2, 5, t))) << i << " at " << t;
    }
  }
  // Worked out by hand, so these do not depend on the lookup: 10 + 10 * 0.5^2 = 12.5. LinearD
  // keeps its slope of 3 at both ends.
  EXPECT_FLOAT_EQ(EasingFunction::EaseInQuad(10, 20, 0.5f), 12.5f);
  EXPECT_FLOAT_EQ(EasingFunction::Linear(10, 20, 2), 20);
  EXPECT_FLOAT_EQ(EasingFunction::LinearD(2, 5, 0), 3);
  EXPECT_FLOAT_EQ(EasingFunction::LinearD(2, 5, 1), 3);
}

}  // namespace
}  // namespace CalMorren::Sembrolith

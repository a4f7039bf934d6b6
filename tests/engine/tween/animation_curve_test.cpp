/*
 * Checks AnimationCurve::Evaluate against points worked out by hand, and the order in which a
 * curve keeps its keys. One table runs several curves through Hermite segments, times outside the
 * keys, an infinite tangent, and curves of one key or none. A second test builds a curve from
 * unsorted keys, adds more, and reads it back by index and by time.
 */
#include "engine/tween/animation_curve.h"

#include <limits>
#include <vector>

#include <gtest/gtest.h>

namespace engine {
namespace {

struct CurveCase {
  const char* name;
  AnimationCurve curve;
  float time;
  float expected;
};

TEST(AnimationCurve, EvaluatesHermiteSegmentsAndClampsPastTheEnds) {
  const AnimationCurve s_curve = AnimationCurve::EaseInOut(0, 0, 1, 1);
  const AnimationCurve line = AnimationCurve::Linear(1, 2, 3, 6);
  // (0,0) out-slope 2 to (2,1) in-slope 0 to (3,0): h10 and h11 terms carry the tangents.
  const AnimationCurve three({{0, 0, 0, 2}, {2, 1, 0, -1}, {3, 0, -1, 0}});
  const float inf = std::numeric_limits<float>::infinity();
  // An infinite out-slope turns the segment into a step: at 0.9 the value is still 1, and it is 5
  // once time reaches the key at 1.
  const AnimationCurve step({{0, 1, 0, inf}, {1, 5, 0, 0}});

  const std::vector<CurveCase> cases = {
      {"s at 0.25 is 3t^2-2t^3", s_curve, 0.25f, 0.15625f},
      {"s at 0.5", s_curve, 0.5f, 0.5f},
      {"s before the first key", s_curve, -3, 0},
      {"s past the last key", s_curve, 7, 1},
      {"line midway", line, 2, 4},
      {"line before start", line, 0, 2},
      {"line past end", line, 10, 6},
      // s = 0.5, span 2: 0.5*0 + 0.125*2*2 + 0.5*1 + (-0.125)*2*0
      {"first segment with tangents", three, 1, 1.0f},
      // s = 0.5, span 1: 0.5*1 + 0.125*(-1) + 0.5*0 + (-0.125)*(-1)
      {"second segment", three, 2.5f, 0.5f},
      {"exactly on a middle key", three, 2, 1},
      {"infinite tangent holds the value", step, 0.9f, 1},
      {"step reaches its next key", step, 1, 5},
      {"empty curve", AnimationCurve(), 0.5f, 0},
      {"single key", AnimationCurve({{4, 3, 0, 0}}), 0, 3},
  };
  for (const CurveCase& c : cases) EXPECT_NEAR(c.curve.Evaluate(c.time), c.expected, 1e-5f) << c.name;
}

TEST(AnimationCurve, KeepsKeysInTimeOrder) {
  AnimationCurve curve({{1, 10, 0, 0}, {0, 0, 0, 0}});
  ASSERT_EQ(curve.length(), 2);
  EXPECT_EQ(curve.keys()[0].time, 0);
  // AddKey returns the index where the key lands: 0.5 goes between 0 and 1, so 1, and 2 goes after
  // three keys, so 3.
  EXPECT_EQ(curve.AddKey({0.5f, 3, 0, 0}), 1);
  EXPECT_EQ(curve.AddKey({2, 1, 0, 0}), 3);
  EXPECT_NEAR(curve.Evaluate(0.5f), 3, 1e-6f);
  EXPECT_NEAR(curve.Evaluate(5), 1, 1e-6f);
}

}  // namespace
}  // namespace engine

/*
 * Checks how an animation clip maps a playing time to a time within its length, and how it passes
 * the value of each curve to a callback.
 */
#include "engine/animation/animation_clip.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>

namespace engine {
namespace {

struct LocalTimeCase {
  const char* name;
  bool loop;
  float length;
  float seconds;
  float expected;
};

class AnimationClipLocalTime : public testing::TestWithParam<LocalTimeCase> {};

TEST_P(AnimationClipLocalTime, WrapsWhenLoopingElseHolds) {
  const auto& c = GetParam();
  const AnimationClip clip("Clip", c.length, c.loop);
  EXPECT_FLOAT_EQ(clip.LocalTime(c.seconds), c.expected);
}

// A clip that does not loop is held between 0 and its length. A looping one of length 2 wraps: 5
// gives 1, 2 gives 0 and -0.5 gives 1.5. With length 0 there is nothing to divide by, and the
// result is 0.
INSTANTIATE_TEST_SUITE_P(Cases, AnimationClipLocalTime,
                         testing::Values(LocalTimeCase{"OnceInside", false, 2, 0.5f, 0.5f},
                                         LocalTimeCase{"OnceHoldsItsEnd", false, 2, 3.5f, 2},
                                         LocalTimeCase{"OnceBeforeTheStart", false, 2, -1, 0},
                                         LocalTimeCase{"LoopWraps", true, 2, 5, 1},
                                         LocalTimeCase{"LoopAtItsLengthStartsAgain", true, 2, 2, 0},
                                         LocalTimeCase{"LoopBackwards", true, 2, -0.5f, 1.5f},
                                         LocalTimeCase{"EmptyClip", true, 0, 3, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AnimationClip, SamplesEveryCurveAndASecondCurveReplacesTheFirst) {
  AnimationClip clip("Fade", 1);
  clip.SetCurve("alpha", AnimationCurve::Linear(0, 1, 1, 0));
  clip.SetCurve("scale", AnimationCurve::Linear(0, 0, 1, 2));
  clip.SetCurve("alpha", AnimationCurve::Linear(0, 0, 1, 4));
  std::map<std::string, float> values;
  clip.Sample(0.25f, [&](const std::string& property, float value) { values[property] = value; });
  // Three curves were set, but the second "alpha" took the place of the first. At 0.25 it gives 4
  // × 0.25 = 1, where the first would give 0.75.
  EXPECT_EQ(clip.curves().size(), 2u);
  EXPECT_FLOAT_EQ(values.at("alpha"), 1);
  EXPECT_FLOAT_EQ(values.at("scale"), 0.5f);
}

// Zero is still a valid length, as the EmptyClip case shows.
TEST(AnimationClip, RejectsANegativeLength) { EXPECT_THROW(AnimationClip("Bad", -1), std::invalid_argument); }

}  // namespace
}  // namespace engine

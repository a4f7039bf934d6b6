/*
 * Checks that a TweenConfig passes its ease, curve and delay on to a tween, and that fresh configs
 * start with zero values and no ease set. The parameterised test runs a value from 0 to 1 over one
 * second in steps of 0.05 s and compares it at the sample times of each case.
 */
#include "app/api/tween_config.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/runtime/player_loop.h"
#include "engine/tween/tween_manager.h"
#include "engine/tween/value_tween.h"

namespace app {
namespace {

using engine::tween::Ease;

struct ApplyCase {
  const char* name;
  TweenConfig config;
  // Seconds since the tween was made, and the value then (0 to 1 over 1 s).
  std::vector<std::pair<double, float>> samples;
};

TweenConfig Config(Ease ease, float overshoot, float delay, engine::AnimationCurve curve = {}) {
  TweenConfig config;
  config.Duration = 1;
  config.Ease = ease;
  config.Overshoot = overshoot;
  config.Delay = delay;
  config.EaseCurve = std::move(curve);
  return config;
}

class TweenConfigApply : public ::testing::TestWithParam<ApplyCase> {
 protected:
  // With a linear default, a tween that did not receive its configured ease would miss the OutBack
  // sample.
  TweenConfigApply() { loop_.Service<engine::tween::TweenManager>().set_default_ease(Ease::Linear); }
  engine::PlayerLoop loop_;
};

TEST_P(TweenConfigApply, GivesTheTweenItsEaseOrCurveAndDelay) {
  const ApplyCase& c = GetParam();
  float value = 0;
  auto tween = engine::tween::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, c.config.Duration);
  // Comparing addresses shows that Apply returns the very tween it was given, so calls can be
  // chained.
  EXPECT_EQ(&c.config.Apply(tween), &tween);
  double elapsed = 0;
  for (const auto& [at, expected] : c.samples) {
    // Steps only the time since the last sample, so samples must be in ascending order and fall on
    // multiples of 0.05 s. Adding 0.5 rounds to the nearest frame: from 0.5 to 0.75 gives 5.5, cut
    // to 5 steps.
    loop_.StepFrames(static_cast<int>((at - elapsed) / 0.05 + 0.5), 0.05);
    elapsed = at;
    EXPECT_NEAR(value, expected, 1e-3f) << "at " << at << " s";
  }
}

// The custom curve rises to 0.5 in one second, so it gives 0.25 at 0.5 s. The delay of 0.5 s
// shifts the linear run: still 0 at 0.5 s, half way at 1.0 s and done at 1.5 s.
INSTANTIATE_TEST_SUITE_P(
    Kinds, TweenConfigApply,
    ::testing::Values(ApplyCase{"EaseWithItsOvershoot",
                                Config(Ease::OutBack, 3, 0),
                                {{0.5, engine::tween::Evaluate(Ease::OutBack, 0.5f, 3)}, {1.0, 1}}},
                      // The custom kind takes the curve, whatever the overshoot.
                      ApplyCase{"CustomCurve",
                                Config(Ease::Custom, 3, 0, engine::AnimationCurve::Linear(0, 0, 1, 0.5f)),
                                {{0.5, 0.25f}, {0.75, 0.375f}}},
                      ApplyCase{
                          "DelayHoldsTheStart", Config(Ease::Linear, 0, 0.5f), {{0.5, 0}, {1.0, 0.5f}, {1.5, 1}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TweenConfigForms, StartAtZeroAndCarryTheirTarget) {
  const Vector3TweenConfig scale;
  EXPECT_EQ(scale.Duration, 0);
  EXPECT_EQ(scale.Overshoot, 0);
  EXPECT_EQ(scale.Ease, Ease::Unset);
  EXPECT_EQ(scale.Target.x, 0);
  FloatTweenConfig fade;
  fade.Target = 0.5f;
  // Read through the base type to show that a config with a target can be used wherever plain
  // settings are expected.
  const TweenConfig& settings = fade;
  EXPECT_EQ(settings.Delay, 0);
  EXPECT_EQ(fade.Target, 0.5f);
}

}  // namespace
}  // namespace app

/*
 * Drives single tweens through To with a getter, a setter, an end value and a duration, and checks
 * the values frame by frame. The tests cover the interpolated types, easing, delay, callback
 * order, loops, time scale, killing, and a setter that throws. Easing is linear by the fixture's
 * default, so after a quarter of the duration a tween has gone a quarter of the way. Tests that
 * need another default make a loop of their own.
 */
#include "engine/tween/value_tween.h"

#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/tween/tween_fixture.h"

namespace engine::tween {
namespace {

class ValueTweenTest : public TweenTest {
 protected:
  Tween TweenValue(float end, float duration) {
    return To([this] { return value; }, [this](float v) { value = v; }, end, duration);
  }
  float value = 0;
};

TEST_F(ValueTweenTest, AdvancesEachFrameAndEndsExactly) {
  Tween tween = TweenValue(10, 1);
  EXPECT_EQ(value, 0);  // nothing moves before the loop's Tweens phase
  // Each pair is a frame number and the value expected then. The frame at 12 lies past the end and
  // checks that the value rests on 10.
  const std::vector<std::pair<int, float>> table = {{1, 1}, {4, 4}, {9, 9}, {10, 10}, {12, 10}};
  int frame = 0;
  for (const auto& [at, expected] : table) {
    loop.StepFrames(at - frame, 0.1);
    frame = at;
    EXPECT_NEAR(value, expected, 1e-4f) << "frame " << at;
  }
  EXPECT_FALSE(tween.IsActive());
  EXPECT_TRUE(tween.IsComplete());
  EXPECT_EQ(manager().live_tweens(), 0);
}

TEST_F(ValueTweenTest, EveryValueTypeInterpolates) {
  int count = 0;
  Color color = Color::Black();
  Vector2 flat{};
  Vector3 point{1, 1, 1};
  To([&] { return count; }, [&](int v) { count = v; }, 10, 1);
  To([&] { return color; }, [&](Color c) { color = c; }, Color{1, 0.5f, 0, 0}, 1);
  To([&] { return flat; }, [&](Vector2 v) { flat = v; }, Vector2{-2, 4}, 1);
  To([&] { return point; }, [&](Vector3 v) { point = v; }, Vector3{3, -1, 5}, 1);
  loop.StepFrames(5, 0.05);  // a quarter of the way
  // Integers are rounded rather than cut: a quarter of 10 is 2.5 and shows as 3.
  EXPECT_EQ(count, 3);       // 2.5 rounds away from zero
  EXPECT_NEAR(color.r, 0.25f, 1e-5f);
  EXPECT_NEAR(color.g, 0.125f, 1e-5f);
  // Black starts with alpha 1, so a quarter of the way to 0 leaves 0.75.
  EXPECT_NEAR(color.a, 0.75f, 1e-5f);
  EXPECT_NEAR(flat.x, -0.5f, 1e-5f);
  EXPECT_NEAR(flat.y, 1, 1e-5f);
  EXPECT_NEAR(point.x, 1.5f, 1e-5f);
  EXPECT_NEAR(point.y, 0.5f, 1e-5f);
  EXPECT_NEAR(point.z, 2, 1e-5f);
}

TEST_F(ValueTweenTest, DefaultEaseIsOutQuadUnlessChanged) {
  // The fixture has already set its own loop to linear, so the built-in default can only be read
  // from a new one. The tweens below join this new loop, which is why its frames move them.
  PlayerLoop fresh;
  EXPECT_EQ(fresh.Service<TweenManager>().default_ease(), Ease::OutQuad);
  float v = 0;
  To([&] { return v; }, [&](float x) { v = x; }, 1, 1);
  fresh.StepFrame(0.5);
  // Halfway, Out Quad gives 1 - 0.5 * 0.5 = 0.75 and In Quad, further down, 0.5 * 0.5 = 0.25.
  EXPECT_NEAR(v, 0.75f, 1e-5f);

  fresh.Service<TweenManager>().set_default_ease(Ease::InQuad);
  float w = 0;
  To([&] { return w; }, [&](float x) { w = x; }, 1, 1);
  fresh.StepFrame(0.5);
  EXPECT_NEAR(w, 0.25f, 1e-5f);

  fresh.Service<TweenManager>().set_default_ease(Ease::Custom);  // refused
  // The refused call leaves the earlier setting in place and logs the reason.
  EXPECT_EQ(fresh.Service<TweenManager>().default_ease(), Ease::InQuad);
  EXPECT_TRUE(log.Contains("cannot be the default ease"));
}

TEST_F(ValueTweenTest, SetEaseAndCurveShapeTheValue) {
  TweenValue(1, 1).SetEase(Ease::InCubic);
  loop.StepFrame(0.5);
  EXPECT_NEAR(value, 0.125f, 1e-5f);

  float curved = 0;
  To([&] { return curved; }, [&](float v) { curved = v; }, 2, 1).SetEase(AnimationCurve::EaseInOut(0, 0, 1, 1));
  loop.StepFrame(0.25);
  // The curve's output scales the way from 0 to 2: at 0.25 it is 3 * 0.0625 - 2 * 0.015625 =
  // 0.15625.
  EXPECT_NEAR(curved, 2 * 0.15625f, 1e-5f);
}

TEST_F(ValueTweenTest, DelayWaitsAndStartValueIsReadWhenPlayStarts) {
  std::vector<std::string> calls;
  TweenValue(10, 1).SetDelay(0.5f).OnStart([&] { calls.push_back("start@" + std::to_string(int(value))); });
  Run(0.25, 0.125);
  EXPECT_TRUE(calls.empty());
  value = 5;  // changed during the delay: the tween starts from here
  // These two frames bring the total to 0.5, the whole delay. The start callback fires on that
  // frame, with the value still at 5.
  Run(0.25, 0.125);
  ASSERT_EQ(calls, std::vector<std::string>{"start@5"});
  Run(0.5, 0.125);
  // Half the duration covers half of what is left from the new start: 5 + (10 - 5) * 0.5 = 7.5.
  EXPECT_NEAR(value, 7.5f, 1e-4f);
}

TEST_F(ValueTweenTest, CallbacksRunInOrder) {
  std::vector<std::string> calls;
  TweenValue(1, 0.25f)
      .OnStart([&] { calls.push_back("start"); })
      .OnUpdate([&] { calls.push_back("update"); })
      .OnComplete([&] { calls.push_back("complete"); })
      .OnKill([&] { calls.push_back("kill"); });
  Run(0.5, 0.125);
  // Two frames of 0.125 fill the duration, hence two updates, the second one before complete. The
  // remaining two frames of the run add no calls.
  EXPECT_EQ(calls, (std::vector<std::string>{"start", "update", "update", "complete", "kill"}));
}

TEST_F(ValueTweenTest, LoopsRestartYoyoAndEndless) {
  struct Case {
    const char* name;
    int loops;
    LoopType type;
    std::vector<float> values;  // after each 0.25 s frame, tween of 0 -> 1 over 0.5 s
    bool active_at_end;
  };
  const std::vector<Case> cases = {
      // on a cycle boundary a restart shows the next cycle's start
      {"restart twice", 2, LoopType::Restart, {0.5f, 0, 0.5f, 1, 1, 1}, false},
      {"yoyo twice", 2, LoopType::Yoyo, {0.5f, 1, 0.5f, 0, 0, 0}, false},
      {"yoyo three times", 3, LoopType::Yoyo, {0.5f, 1, 0.5f, 0, 0.5f, 1}, false},
      {"endless yoyo", -1, LoopType::Yoyo, {0.5f, 1, 0.5f, 0, 0.5f, 1}, true},
  };
  for (const Case& c : cases) {
    float v = 0;
    Tween tween = To([&] { return v; }, [&](float x) { v = x; }, 1, 0.5f).SetLoops(c.loops, c.type);
    for (std::size_t i = 0; i < c.values.size(); ++i) {
      loop.StepFrame(0.25);
      EXPECT_NEAR(v, c.values[i], 1e-5f) << c.name << " frame " << i + 1;
    }
    EXPECT_EQ(tween.IsActive(), c.active_at_end) << c.name;
    // The endless tween must end here: its setter refers to v, which goes out of scope before the
    // next case steps the same loop.
    tween.Kill();
  }
}

TEST_F(ValueTweenTest, UnscaledTweensIgnoreTheTimeScale) {
  float unscaled = 0;
  TweenValue(1, 1);
  To([&] { return unscaled; }, [&](float v) { unscaled = v; }, 1, 1).SetIgnoreTimeScale();
  // At scale 0 the ordinary tween stands still while the unscaled one covers 0.5. At scale 2 the
  // next 0.2 s count as 0.4 for the first and 0.2 for the second, making 0.7.
  loop.time().set_time_scale(0);
  Run(0.5);
  EXPECT_EQ(value, 0);
  EXPECT_NEAR(unscaled, 0.5f, 1e-5f);
  loop.time().set_time_scale(2);
  Run(0.2);
  EXPECT_NEAR(value, 0.4f, 1e-5f);
  EXPECT_NEAR(unscaled, 0.7f, 1e-5f);
}

TEST_F(ValueTweenTest, KillStopsWhereItStandsOrCompletes) {
  std::vector<std::string> calls;
  Tween stopped = TweenValue(10, 1).OnComplete([&] { calls.push_back("complete a"); });
  float other = 0;
  Tween completed = To([&] { return other; }, [&](float v) { other = v; }, 4, 1)
                        .SetLoops(-1, LoopType::Restart)
                        .OnComplete([&] { calls.push_back("complete b"); })
                        .OnKill([&] { calls.push_back("kill b"); });
  Run(0.3);
  stopped.Kill();
  // An endless tween has no final cycle to jump to, so completing it goes to the end of the
  // current one, 4, and runs complete before kill.
  completed.Kill(true);
  EXPECT_NEAR(value, 3, 1e-4f);
  EXPECT_NEAR(other, 4, 1e-4f);  // an endless tween ends its current cycle
  // The plain Kill left no entry for its tween, so its complete callback did not run.
  EXPECT_EQ(calls, (std::vector<std::string>{"complete b", "kill b"}));
  Run(0.5);
  EXPECT_NEAR(value, 3, 1e-4f);
  stopped.Kill(true);  // already ended: nothing happens
  EXPECT_NEAR(value, 3, 1e-4f);
}

TEST_F(ValueTweenTest, FailingSetterIsLoggedAndKillsOnlyThatTween) {
  bool killed = false;
  To([] { return 0.0f; },
     [](float v) {
       // Values grow by 0.1 a frame, so the setter accepts 0.1 and throws at 0.2. The exception
       // must not stop the frame: the second tween still reaches 0.3.
       if (v > 0.15f) throw std::runtime_error("setter broke");
     },
     1, 1)
      .OnKill([&] { killed = true; });
  TweenValue(1, 1);
  Run(0.3);
  EXPECT_TRUE(killed);
  EXPECT_TRUE(log.Contains("setter broke"));
  EXPECT_NEAR(value, 0.3f, 1e-5f);
}

TEST_F(ValueTweenTest, TweenMadeInsideTheTweenPhaseStartsNextFrame) {
  float later = 0;
  TweenValue(1, 0.125f).OnComplete([&] { To([&] { return later; }, [&](float v) { later = v; }, 1, 1); });
  loop.StepFrame(0.125);
  // The new tween is created while the first is completing and does not share that frame's time.
  // It gets its first 0.125 on the next frame.
  EXPECT_EQ(later, 0);
  loop.StepFrame(0.125);
  EXPECT_NEAR(later, 0.125f, 1e-5f);
}

}  // namespace
}  // namespace engine::tween

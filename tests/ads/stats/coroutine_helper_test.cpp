/*
 * Checks that a CoroutineHelper runs routines on the frame loop between Init and Dispose, and
 * neither before nor after, by counting the seconds a test routine has waited.
 */
#include "ads/stats/coroutine_helper.h"

#include <gtest/gtest.h>

#include "engine/async/awaitables.h"
#include "engine/runtime/game_object.h"
#include "engine/runtime/log.h"
#include "engine/runtime/player_loop.h"

namespace ads {
namespace {

class CoroutineHelperTest : public ::testing::Test {
 protected:
  // A routine that counts the seconds it waits, until cancelled.
  Routine Ticking() {
    return [this](engine::CancellationToken token) -> engine::Task<> {
      while (!token.IsCancellationRequested()) {
        co_await engine::Delay(1.0, engine::DelayType::Unscaled, token);
        // The token is looked at again after the wait, so that a wait cut short by Dispose does
        // not count as a second.
        if (!token.IsCancellationRequested()) ++ticks;
      }
    };
  }

  engine::PlayerLoop loop;
  engine::LogCapture log;
  int ticks = 0;
};

TEST_F(CoroutineHelperTest, RoutinesRunOnTheFrameLoopUntilDispose) {
  CoroutineHelper helper;
  helper.Init();
  helper.Init();
  helper.StartCoroutine(Ticking());
  // 250 frames of 0.01 s are 2.5 s, which holds two whole seconds. A routine still alive after
  // Dispose would count on during the next 2.5 s.
  loop.StepFrames(250, 0.01);
  EXPECT_EQ(ticks, 2);
  helper.Dispose();
  loop.StepFrames(250, 0.01);
  EXPECT_EQ(ticks, 2) << "disposing ends the routine";
  EXPECT_EQ(log.Count(engine::LogType::Exception), 0u);
}

TEST_F(CoroutineHelperTest, ARoutineBeforeInitIsNotStarted) {
  CoroutineHelper helper;
  helper.StartCoroutine(Ticking());
  loop.StepFrames(150, 0.01);
  EXPECT_EQ(ticks, 0);
  EXPECT_TRUE(log.Contains("without its runner"));
}

}  // namespace
}  // namespace ads

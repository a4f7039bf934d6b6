/*
 * Awaits tweens from a coroutine and checks how the wait ends. Play records the value at the
 * moment it resumes, so the steps list shows both the outcome and where the tween stood.
 * Completion and a kill from elsewhere end the wait normally; cancelling the token kills the tween
 * and cancels the task.
 */
#include "engine/tween/tween_completion.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/async/task.h"
#include "engine/tween/tween_fixture.h"
#include "engine/tween/value_tween.h"

namespace engine::tween {
namespace {

class TweenCompletionTest : public TweenTest {
 protected:
  // The target and id let a test kill this tween through Kill(this, "Selection") without holding
  // its handle.
  Tween Lift(float duration = 1) {
    return To([this] { return value; }, [this](float v) { value = v; }, 10, duration)
        .SetTarget(this)
        .SetId("Selection");
  }
  // Awaits `tween`, then notes how the wait ended.
  Task<> Play(Tween tween, CancellationToken token = {}) {
    try {
      co_await AwaitCompletion(tween, token);
      steps.push_back("after lift at " + std::to_string(static_cast<int>(value)));
    } catch (const OperationCanceledException&) {
      steps.push_back("cancelled at " + std::to_string(static_cast<int>(value)));
      // Rethrowing makes the task end as cancelled; swallowing the exception here would make it
      // look successful.
      throw;
    }
  }

  float value = 0;
  std::vector<std::string> steps;
};

TEST_F(TweenCompletionTest, ResumesWhenTheTweenCompletes) {
  Task<> play = Play(Lift());
  EXPECT_FALSE(play.IsCompleted());
  ASSERT_TRUE(loop.StepUntil([&] { return play.IsCompleted(); }, 20, 0.25));
  EXPECT_TRUE(play.IsCompletedSuccessfully());
  EXPECT_EQ(steps, std::vector<std::string>{"after lift at 10"});
}

TEST_F(TweenCompletionTest, CancellingKillsTheTweenWhereItStandsAndCancelsTheWait) {
  CancellationTokenSource cancel;
  Tween lift = Lift();
  Task<> play = Play(lift, cancel.Token());
  loop.StepFrames(2, 0.25);
  cancel.Cancel();
  EXPECT_FALSE(lift.IsActive());
  EXPECT_FALSE(lift.IsComplete());
  // No frame is stepped after Cancel, so the coroutine has to resume within that call.
  ASSERT_TRUE(play.IsCompleted());
  EXPECT_TRUE(play.IsCanceled());
  EXPECT_EQ(steps, std::vector<std::string>{"cancelled at 5"});
  loop.StepFrames(4, 0.25);
  EXPECT_NEAR(value, 5, 1e-5f);
}

TEST_F(TweenCompletionTest, AnAlreadyCancelledTokenKillsAtOnce) {
  CancellationTokenSource cancel;
  cancel.Cancel();
  Tween lift = Lift();
  Task<> play = Play(lift, cancel.Token());
  // The wait is over before the first frame, so the tween never gets to write and the value stays
  // 0.
  EXPECT_TRUE(play.IsCanceled());
  EXPECT_FALSE(lift.IsActive());
  loop.StepFrame(0.25);
  EXPECT_EQ(value, 0);
}

TEST_F(TweenCompletionTest, AKillByOthersEndsTheWaitNormally) {
  CancellationTokenSource cancel;
  Task<> play = Play(Lift(), cancel.Token());
  loop.StepFrame(0.25);
  EXPECT_EQ(Kill(this, "Selection"), 1);
  ASSERT_TRUE(play.IsCompleted());
  EXPECT_TRUE(play.IsCompletedSuccessfully());
  cancel.Cancel();  // too late to matter
  // One frame brings the value to 2.5, which the cast in Play cuts to 2. The late cancel adds no
  // second entry.
  EXPECT_EQ(steps, std::vector<std::string>{"after lift at 2"});
}

TEST_F(TweenCompletionTest, EndedOrEmptyHandlesGiveCompletedTasks) {
  Tween lift = Lift(0.25f);
  loop.StepFrame(0.25);
  ASSERT_FALSE(lift.IsActive());
  EXPECT_TRUE(AwaitCompletion(lift).IsCompletedSuccessfully());
  // An empty handle has nothing to wait for and must not leave the awaiting code suspended.
  EXPECT_TRUE(AwaitCompletion(Tween()).IsCompletedSuccessfully());
}

}  // namespace
}  // namespace engine::tween

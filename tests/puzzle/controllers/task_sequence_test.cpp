/*
 * Pins down how a TaskSequence runs its steps and how TasksGroupService shares sequences and waits
 * for them. Steps write their name to trace_ when they start, and held steps stay open until the
 * test completes their source. Completing a source resumes the queue inside TrySetResult, so
 * frames are stepped only where a step or a wait depends on them.
 */
#include "puzzle/controllers/task_sequence.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/async/awaitables.h"
#include "engine/runtime/log.h"
#include "engine/runtime/player_loop.h"
#include "puzzle/controllers/tasks_group_service.h"

namespace puzzle {
namespace {

constexpr double kFrame = 1.0 / 60.0;
// Ten seconds of game time at most, so a queue that gets stuck fails the test instead of hanging
// it.
constexpr int kMaxFrames = 600;

class TaskSequenceTest : public ::testing::Test {
 protected:
  // The returned task is already complete, so the queue can go on to the next step without
  // suspending.
  TaskSequence::Step Record(std::string name) {
    return [this, name] {
      trace_.push_back(name);
      return engine::Task<>::CompletedTask();
    };
  }
  // A step that lasts until its source is completed.
  TaskSequence::Step Hold(std::string name, engine::TaskCompletionSource<>& release) {
    // The name is recorded at the start of the step, not at its end. The source is held by
    // reference and must outlive the step.
    return [this, name, &release] {
      trace_.push_back(name);
      return release.GetTask();
    };
  }

  engine::PlayerLoop loop_;
  std::vector<std::string> trace_;
};

TEST_F(TaskSequenceTest, CompleteStepsRunInsideEnqueue) {
  TaskSequence queue(true);
  queue.Enqueue(Record("a"));
  queue.Enqueue(Record("b"));
  queue.Enqueue(Record("c"));
  EXPECT_EQ(trace_, (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_FALSE(queue.IsRunning);
}

TEST_F(TaskSequenceTest, StepEnqueuedDuringLongStepRunsAfterItInSameRun) {
  TaskSequence queue(true);
  engine::TaskCompletionSource<> release;
  queue.Enqueue(Hold("long", release));
  queue.Enqueue(Record("next"));
  EXPECT_TRUE(queue.IsRunning);
  EXPECT_EQ(trace_, std::vector<std::string>{"long"});
  release.TrySetResult();
  // "next" ran inside TrySetResult, with no frame in between.
  EXPECT_EQ(trace_, (std::vector<std::string>{"long", "next"}));
  EXPECT_FALSE(queue.IsRunning);
}

TEST_F(TaskSequenceTest, NotAutoRunWaitsForRun) {
  TaskSequence queue(false);
  queue.Enqueue(Record("a"));
  EXPECT_TRUE(trace_.empty());
  auto run = queue.Run({});
  EXPECT_TRUE(run.IsCompleted());
  EXPECT_EQ(trace_, std::vector<std::string>{"a"});
}

TEST_F(TaskSequenceTest, DisposeStopsWaitingRunAndDropsSteps) {
  TaskSequence queue(true);
  engine::TaskCompletionSource<> release;
  queue.Enqueue(Hold("long", release));
  queue.Enqueue(Record("dropped"));
  queue.Dispose();
  EXPECT_FALSE(queue.IsRunning);
  // Finishing the old step after Dispose must not wake the queue, or "dropped" would appear in the
  // trace.
  release.TrySetResult();
  EXPECT_EQ(trace_, std::vector<std::string>{"long"});
}

TEST_F(TaskSequenceTest, CancelledRunLeavesRemainingStepsQueued) {
  TaskSequence queue(false);
  engine::TaskCompletionSource<> release;
  engine::CancellationTokenSource cancel;
  queue.Enqueue(Hold("long", release));
  queue.Enqueue(Record("later"));
  auto run = queue.Run(cancel.Token());
  // Cancelling ends the run although "long" never finished. That step has already left the queue,
  // so the second run begins with "later" and does not repeat it.
  cancel.Cancel();
  EXPECT_TRUE(run.IsCompleted());
  EXPECT_FALSE(queue.IsRunning);
  EXPECT_EQ(trace_, std::vector<std::string>{"long"});
  auto rerun = queue.Run({});
  EXPECT_EQ(trace_, (std::vector<std::string>{"long", "later"}));
}

TEST_F(TaskSequenceTest, FailingStepIsLoggedAndLaterStepsStillRun) {
  engine::LogCapture log;
  TaskSequence queue(true);
  // This step throws before it returns a task, while the next one fails a frame later through its
  // task. The queue has to survive both, otherwise the step that unblocks a bottle would never
  // run.
  queue.Enqueue([]() -> engine::Task<> { throw std::runtime_error("animation broke"); });
  queue.Enqueue([]() -> engine::Task<> {
    co_await engine::NextFrame();
    throw std::runtime_error("late failure");
  });
  queue.Enqueue(Record("unblock"));
  ASSERT_TRUE(loop_.StepUntil([&] { return !queue.IsRunning; }, kMaxFrames, kFrame));
  EXPECT_EQ(trace_, std::vector<std::string>{"unblock"});
  EXPECT_TRUE(log.Contains("animation broke"));
  EXPECT_TRUE(log.Contains("late failure"));
}

class TasksGroupServiceTest : public TaskSequenceTest {
 protected:
  TasksGroupService service_;
};

TEST_F(TasksGroupServiceTest, SameGroupAndIndexShareOneQueue) {
  auto first = service_.GetOrCreateSequence<BottleTasksGroup>(3, true);
  // The auto-run flag is not part of the key: asking again with false still returns the existing
  // queue.
  auto second = service_.GetOrCreateSequence<BottleTasksGroup>(3, false);
  auto other_group = service_.GetOrCreateSequence<OrderTasksGroup>(3, true);
  EXPECT_EQ(first, second);
  EXPECT_NE(first, other_group);
}

TEST_F(TasksGroupServiceTest, ReleaseAbsentDoesNothingAndLaterGivesFreshQueue) {
  service_.ReleaseSequence<BottleTasksGroup>(7);
  auto queue = service_.GetOrCreateSequence<BottleTasksGroup>(7, true);
  engine::TaskCompletionSource<> release;
  queue->Enqueue(Hold("long", release));
  EXPECT_TRUE(service_.IsAnyRunning());
  service_.ReleaseSequence<BottleTasksGroup>(7);
  // Releasing the queue stops it counting as running, even though its step was never completed.
  EXPECT_FALSE(service_.IsAnyRunning());
  // The old queue is still held here, so its address cannot be reused and the comparison really
  // shows a new object.
  EXPECT_NE(service_.GetOrCreateSequence<BottleTasksGroup>(7, true), queue);
}

TEST_F(TasksGroupServiceTest, WaitCompletesAtFirstFrameCheckAfterIdle) {
  auto bottle_queue = service_.GetOrCreateSequence<BottleTasksGroup>(0, true);
  auto order_queue = service_.GetOrCreateSequence<OrderTasksGroup>(1, true);
  engine::TaskCompletionSource<> bottle_step;
  engine::TaskCompletionSource<> order_step;
  bottle_queue->Enqueue(Hold("pour", bottle_step));
  order_queue->Enqueue(Hold("place", order_step));
  auto wait = service_.WaitForCompleteAllTasks({});
  loop_.StepFrames(3, kFrame);
  bottle_step.TrySetResult();
  loop_.StepFrame(kFrame);
  EXPECT_FALSE(wait.IsCompleted());
  order_step.TrySetResult();
  // Both queues are idle by now, but the wait looks again only on the next frame.
  EXPECT_FALSE(wait.IsCompleted());
  loop_.StepFrame(kFrame);
  EXPECT_TRUE(wait.IsCompleted());
}

// An idle service needs no frame at all, so the wait is complete on return.
TEST_F(TasksGroupServiceTest, WaitWithNothingRunningCompletesAtOnce) {
  EXPECT_TRUE(service_.WaitForCompleteAllTasks({}).IsCompleted());
}

}  // namespace
}  // namespace puzzle

/*
 * Pins down when each awaitable resumes: in which frame, in which phase and at what time. A test
 * starts a wait, steps a manual loop at 60 frames per second, and compares the Stamp that the
 * coroutine recorded on resuming with the expected one. Waits can start between frames or, through
 * AtUpdateOf, inside a frame, because the two can differ. Later tests cover cancellation, faults
 * in forgotten tasks, quitting, and what happens to waits when their loop is destroyed.
 */
#include "engine/async/awaitables.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "async_fixture.h"
#include "engine/async/task_scheduler.h"

namespace engine {
namespace {

using testing_support::DestroyFlag;
using testing_support::kFrame;
using testing_support::LoopTest;

// Where a coroutine resumed.
struct Stamp {
  // The defaults match no frame, phase or time the tests expect, so a stamp that was not written
  // fails the comparison.
  std::int64_t frame = -1;
  int phase = -2;
  double unscaled_time = -1;
};

class Awaitables : public LoopTest {
 protected:
  Stamp Now() { return Stamp{loop.time().frame_count(), loop.current_phase(), loop.time().unscaled_time()}; }

  // Starts running at once, up to the first wait that is not complete. The stamp is held by
  // reference and must outlive the task.
  Task<> StampAfter(Task<> wait, Stamp& stamp) {
    co_await wait;
    stamp = Now();
  }

  // Runs `start` in the Update phase of frame `frame`.
  void AtUpdateOf(std::int64_t frame, std::function<void()> start) {
    // The callback stays registered and runs each frame, so the frame check is what limits `start`
    // to one call.
    loop.Add(LoopPhase::Update, [this, frame, start = std::move(start)] {
      if (loop.time().frame_count() == frame) start();
    });
  }
};

constexpr int kTasks = static_cast<int>(LoopPhase::Tasks);
constexpr int kEndOfFrame = static_cast<int>(LoopPhase::EndOfFrame);

TEST_F(Awaitables, NextFrameResumesInTheNextTasksPhaseInStartOrder) {
  std::vector<int> order;
  // The coroutine reads its captures through the lambda object, so `waiter` has to outlive the
  // tasks. The id is a parameter and is copied into each coroutine.
  auto waiter = [&](int id) -> Task<> {
    co_await NextFrame();
    order.push_back(id);
  };
  std::vector<Task<>> tasks;
  for (int id = 0; id < 3; ++id) tasks.push_back(waiter(id));
  Stamp between;
  const auto a = StampAfter(NextFrame(), between);
  Stamp inside;
  Task<> b;
  AtUpdateOf(3, [&] { b = StampAfter(NextFrame(), inside); });

  loop.StepFrames(5, kFrame);

  EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(between.frame, 1);
  EXPECT_EQ(between.phase, kTasks);
  // Started in the Update phase of frame 3, the wait resumes in frame 4 and not later in frame 3.
  // The one started before any frame resumes in frame 1.
  EXPECT_EQ(inside.frame, 4);
  EXPECT_EQ(inside.phase, kTasks);
}

struct FramesCase {
  int frames;
  std::int64_t resumed_frame;  // 0: complete at once
  friend void PrintTo(const FramesCase& c, std::ostream* os) { *os << c.frames << " frames"; }
};

class DelayFramesTest : public Awaitables, public testing::WithParamInterface<FramesCase> {};

TEST_P(DelayFramesTest, ResumesThatManyFramesLater) {
  const auto [frames, resumed_frame] = GetParam();
  // Starting after two frames separates a count of frames from an absolute frame number: a wait of
  // 5 must resume in frame 2 + 5 = 7.
  loop.StepFrames(2, kFrame);
  Stamp stamp;
  const auto task = StampAfter(DelayFrames(frames), stamp);
  // Zero and negative counts finish inside the call, without a single frame.
  if (resumed_frame == 0) {
    EXPECT_TRUE(task.IsCompleted());
    return;
  }
  ASSERT_TRUE(StepUntil([&] { return task.IsCompleted(); }, 20));
  EXPECT_EQ(stamp.frame, resumed_frame);
  EXPECT_EQ(stamp.phase, kTasks);
}

INSTANTIATE_TEST_SUITE_P(Counts, DelayFramesTest,
                         testing::Values(FramesCase{-1, 0}, FramesCase{0, 0}, FramesCase{1, 3}, FramesCase{2, 4},
                                         FramesCase{5, 7}));

// For scaled delays the expected time is seconds divided by the scale: 2.0 / 0.5 = 4.0. Unscaled
// delays ignore the scale. A delay of 0.11 s is 6.6 frames long, so it ends on the seventh frame,
// at about 0.117 s.
struct DelayCase {
  const char* name;
  DelayType type;
  double time_scale;
  double seconds;
  double resumed_at;  // unscaled seconds; < 0: never within the cap
  friend void PrintTo(const DelayCase& c, std::ostream* os) { *os << c.name; }
};

class DelayTest : public Awaitables, public testing::WithParamInterface<DelayCase> {};

TEST_P(DelayTest, MeasuresScaledOrUnscaledTime) {
  const auto& c = GetParam();
  loop.time().set_time_scale(c.time_scale);
  Stamp stamp;
  const auto task = StampAfter(Delay(c.seconds, c.type), stamp);
  // 600 frames are 10 seconds, well past the longest expected wait of 4, so running into the cap
  // means the delay is not advancing.
  const bool done = StepUntil([&] { return task.IsCompleted(); }, 600);
  if (c.resumed_at < 0) {
    EXPECT_FALSE(done);
    return;
  }
  ASSERT_TRUE(done);
  // The time is summed from steps of 1/60, which has no exact binary form, hence the tolerance.
  EXPECT_NEAR(stamp.unscaled_time, c.resumed_at, 1e-6);
  EXPECT_EQ(stamp.phase, kTasks);
}

INSTANTIATE_TEST_SUITE_P(Cases, DelayTest,
                         testing::Values(DelayCase{"ScaledRunsAtScaleOne", DelayType::Scaled, 1.0, 2.0, 2.0},
                                         DelayCase{"ScaledStopsAtScaleZero", DelayType::Scaled, 0.0, 2.0, -1},
                                         DelayCase{"UnscaledRunsAtScaleZero", DelayType::Unscaled, 0.0, 2.0, 2.0},
                                         DelayCase{"ScaledHalfSpeed", DelayType::Scaled, 0.5, 2.0, 4.0},
                                         DelayCase{"UnscaledIgnoresHalfSpeed", DelayType::Unscaled, 0.5, 2.0, 2.0},
                                         DelayCase{"EndsOnTheFirstFrameAtOrAfterIt", DelayType::Scaled, 1.0, 0.11,
                                                   7 * kFrame}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Awaitables, ZeroDelayCompletesAtOnce) {
  EXPECT_TRUE(Delay(0).IsCompletedSuccessfully());
  EXPECT_TRUE(Delay(-1, DelayType::Unscaled).IsCompletedSuccessfully());
}

TEST_F(Awaitables, DelayCountsFromTheFrameItStartsIn) {
  Stamp stamp;
  Task<> task;
  AtUpdateOf(30, [&] { task = StampAfter(Delay(1.0), stamp); });
  ASSERT_TRUE(StepUntil([&] { return task.IsCompleted(); }, 200));
  // One second is 60 frames, counted from frame 30 where the wait began and not from the start of
  // the loop.
  EXPECT_EQ(stamp.frame, 90);
}

TEST_F(Awaitables, ScaledDelayResumesOnceTimeScaleComesBack) {
  loop.time().set_time_scale(0);
  const auto task = Delay(2.0);
  // Five unscaled seconds pass, more than the whole delay, and none of it counts. Once the scale
  // is back the full 2 seconds, about 120 frames, are still to run, which the cap of 130 allows
  // for.
  loop.StepFrames(300, kFrame);
  EXPECT_FALSE(task.IsCompleted());
  loop.time().set_time_scale(1);
  EXPECT_TRUE(StepUntil([&] { return task.IsCompleted(); }, 130));
}

struct PredicateCase {
  const char* name;
  bool wait_while;
  friend void PrintTo(const PredicateCase& c, std::ostream* os) { *os << c.name; }
};

// Runs the same expectations against WaitUntil and WaitWhile. Start is no coroutine itself: it
// hands back the wait's own task, so its state can be checked directly.
class PredicateWaits : public Awaitables, public testing::WithParamInterface<PredicateCase> {
 protected:
  Task<> Start(std::function<bool()> condition) {
    // WaitWhile gets the negation so both wait for `condition`.
    if (GetParam().wait_while) return WaitWhile([condition] { return !condition(); });
    return WaitUntil(std::move(condition));
  }
};

TEST_P(PredicateWaits, TestedAtOnceThenOncePerFrame) {
  int calls = 0;
  bool ready = false;
  Stamp stamp;
  const auto task = StampAfter(Start([&] {
                                 ++calls;
                                 return ready;
                               }),
                               stamp);
  // The first test happens inside the call. Three frames add three more, giving 4, and the fifth
  // finds `ready` set and completes the wait in frame 4. The count then stays at 5, so a finished
  // wait no longer calls its predicate.
  EXPECT_EQ(calls, 1);
  loop.StepFrames(3, kFrame);
  EXPECT_EQ(calls, 4);
  EXPECT_FALSE(task.IsCompleted());
  ready = true;
  loop.StepFrame(kFrame);
  EXPECT_TRUE(task.IsCompleted());
  EXPECT_EQ(stamp.frame, 4);
  EXPECT_EQ(stamp.phase, kTasks);
  loop.StepFrames(3, kFrame);
  EXPECT_EQ(calls, 5);
}

TEST_P(PredicateWaits, TrueAtOnceCompletesWithoutAFrame) {
  int calls = 0;
  const auto task = Start([&] {
    ++calls;
    return true;
  });
  EXPECT_TRUE(task.IsCompletedSuccessfully());
  EXPECT_EQ(calls, 1);
}

TEST_P(PredicateWaits, ThrowingPredicateFaultsTheWait) {
  int calls = 0;
  // This predicate throws during the first test, inside the call. The exception must land in the
  // returned task and not escape to the caller.
  const auto at_once = Start([]() -> bool { throw std::runtime_error("at once"); });
  const auto later = Start([&]() -> bool {
    // Call 1 happens at the start, call 2 in frame 1 and call 3 in frame 2, so this fault is
    // raised from the loop. It has to end the wait without breaking the step.
    if (++calls == 3) throw std::runtime_error("later");
    return false;
  });
  EXPECT_TRUE(at_once.IsFaulted());
  EXPECT_THROW(at_once.Result(), std::runtime_error);
  ASSERT_TRUE(StepUntil([&] { return later.IsCompleted(); }, 10));
  EXPECT_TRUE(later.IsFaulted());
  EXPECT_THROW(later.Result(), std::runtime_error);
}

INSTANTIATE_TEST_SUITE_P(Kinds, PredicateWaits,
                         testing::Values(PredicateCase{"WaitUntil", false}, PredicateCase{"WaitWhile", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Awaitables, WaitStartedDuringTheTasksPhaseIsFirstTestedNextFrame) {
  int calls = 0;
  auto body = [&]() -> Task<> {
    co_await NextFrame();
    co_await WaitUntil([&] {
      ++calls;
      return false;
    });
  };
  const auto task = body();
  loop.StepFrame(kFrame);
  // NextFrame resumes in the Tasks phase of frame 1 and the new wait tests its predicate at once.
  // A second call here would mean the phase also served waits added while it was running.
  EXPECT_EQ(calls, 1);
  loop.StepFrame(kFrame);
  EXPECT_EQ(calls, 2);
}

TEST_F(Awaitables, EndOfFrameResumesInTheEndOfFramePhase) {
  Stamp between;
  const auto a = StampAfter(EndOfFrame(), between);
  Stamp inside;
  Task<> b;
  // Update comes before the end of the frame, so a wait started in frame 2 ends within that same
  // frame, unlike NextFrame.
  AtUpdateOf(2, [&] { b = StampAfter(EndOfFrame(), inside); });
  Stamp chained;
  auto twice = [&]() -> Task<> {
    co_await EndOfFrame();
    co_await EndOfFrame();
    chained = Now();
  };
  const auto c = twice();

  loop.StepFrames(3, kFrame);

  EXPECT_EQ(between.frame, 1);
  EXPECT_EQ(between.phase, kEndOfFrame);
  EXPECT_EQ(inside.frame, 2);
  EXPECT_EQ(inside.phase, kEndOfFrame);
  // The second wait begins during the end-of-frame phase of frame 1 and must not be served by it
  // again, so it moves on to frame 2.
  EXPECT_EQ(chained.frame, 2);
  EXPECT_EQ(chained.phase, kEndOfFrame);
}

// Each `start` makes a wait that is still pending when the test cancels it. Holding them as
// functions lets one test body cover all the awaitables.
struct CancelCase {
  const char* name;
  std::function<Task<>(CancellationToken)> start;
  friend void PrintTo(const CancelCase& c, std::ostream* os) { *os << c.name; }
};

class CancelledWaits : public Awaitables, public testing::WithParamInterface<CancelCase> {};

TEST_P(CancelledWaits, CancellingEndsAPendingWaitAsCanceled) {
  CancellationTokenSource source;
  const auto wait = GetParam().start(source.Token());
  bool canceled = false;
  bool resumed_normally = false;
  auto awaiter = [&]() -> Task<> {
    // The awaiter catches the exception and finishes normally, so whether it was cancelled has to
    // be recorded in flags.
    try {
      co_await wait;
      resumed_normally = true;
    } catch (const OperationCanceledException&) {
      canceled = true;
    }
  };
  const auto task = awaiter();
  ASSERT_FALSE(task.IsCompleted());

  // Cancelling resumes the awaiter inside this call: the checks that follow run before any frame
  // is stepped.
  source.Cancel();

  EXPECT_TRUE(canceled);
  EXPECT_TRUE(wait.IsCanceled());
  // Short waits such as NextFrame and DelayFrames(5) would come due within these frames, which
  // would reveal a second resume. The pending count shows that the scheduler has let go of the
  // wait.
  loop.StepFrames(10, kFrame);
  EXPECT_FALSE(resumed_normally);
  EXPECT_EQ(TaskScheduler::Of(loop).pending_count(), 0u);
}

TEST_P(CancelledWaits, AlreadyCancelledTokenCancelsAtOnce) {
  CancellationTokenSource source;
  source.Cancel();
  const auto wait = GetParam().start(source.Token());
  // No frame is stepped, so a wait given a cancelled token has to be cancelled by the time it is
  // returned.
  EXPECT_TRUE(wait.IsCanceled());
  EXPECT_THROW(wait.Result(), OperationCanceledException);
}

// The WaitUntil predicate stays false and the WaitWhile one stays true, so nothing but
// cancellation can end those two.
INSTANTIATE_TEST_SUITE_P(
    Kinds, CancelledWaits,
    testing::Values(CancelCase{"NextFrame", [](CancellationToken t) { return NextFrame(t); }},
                    CancelCase{"DelayFrames", [](CancellationToken t) { return DelayFrames(5, t); }},
                    CancelCase{"ScaledDelay", [](CancellationToken t) { return Delay(2.0, t); }},
                    CancelCase{"UnscaledDelay", [](CancellationToken t) { return Delay(2.0, DelayType::Unscaled, t); }},
                    CancelCase{"WaitUntil", [](CancellationToken t) { return WaitUntil([] { return false; }, t); }},
                    CancelCase{"WaitWhile", [](CancellationToken t) { return WaitWhile([] { return true; }, t); }},
                    CancelCase{"EndOfFrame", [](CancellationToken t) { return EndOfFrame(t); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Awaitables, FaultInAnUnawaitedTaskIsReportedAndTheLoopGoesOn) {
  auto failing = [&]() -> Task<> {
    co_await DelayFrames(3);
    throw std::runtime_error("lost task failed");
  };
  int frames_seen = 0;
  auto counting = [&]() -> Task<> {
    for (int i = 0; i < 10; ++i) {
      co_await NextFrame();
      ++frames_seen;
    }
  };
  // Forget gives up the task, so no one is left to see the fault in frame 3. It goes to the
  // unobserved handler that the fixture collects from.
  failing().Forget();
  const auto survivor = counting();

  loop.StepFrames(10, kFrame);

  EXPECT_EQ(faults.Messages(), std::vector<std::string>{"lost task failed"});
  // The other coroutine gets all ten frames, including the one in which the forgotten task failed.
  EXPECT_EQ(frames_seen, 10);
  EXPECT_TRUE(survivor.IsCompletedSuccessfully());
}

TEST_F(Awaitables, ApplicationExitTokenIsCancelledWhenTheLoopQuits) {
  const auto token = ApplicationExitToken();
  const auto wait = Delay(100.0, token);
  loop.StepFrames(2, kFrame);
  EXPECT_FALSE(token.IsCancellationRequested());

  // Quitting cancels the token inside the call, without another frame. A token asked for
  // afterwards is already cancelled too, so work begun during shutdown ends at once.
  loop.RequestQuit();

  EXPECT_TRUE(token.IsCancellationRequested());
  EXPECT_TRUE(wait.IsCanceled());
  EXPECT_TRUE(ApplicationExitToken().IsCancellationRequested());
}

TEST(AwaitablesLoopLifetime, DestroyingTheLoopDropsWaitingCoroutines) {
  // The flags and the task are declared outside the block because they are read after the loop is
  // gone.
  bool destroyed = false;
  bool resumed = false;
  Task<> task;
  {
    PlayerLoop loop;
    auto body = [&]() -> Task<> {
      // The flag keeps its own pointer. `body` is declared after the loop and so is destroyed
      // before it, which means the teardown must not go through the lambda's captures.
      DestroyFlag flag{&destroyed};
      co_await Delay(10.0);
      resumed = true;
    };
    task = body();
    loop.StepFrames(3, kFrame);
    EXPECT_FALSE(destroyed);
  }
  EXPECT_TRUE(destroyed);
  EXPECT_FALSE(resumed);
  // The coroutine's locals are destroyed but the task is left unfinished, so no one should wait
  // for it after its loop is gone.
  EXPECT_FALSE(task.IsCompleted());
}

TEST(AwaitablesLoopLifetime, EachLoopResumesItsOwnWaits) {
  PlayerLoop first;
  const auto first_wait = NextFrame();
  {
    PlayerLoop second;
    // A wait belongs to the loop that was current when it was made. Stepping `first` therefore
    // leaves this one pending, although both waits are due on their next frame.
    const auto second_wait = NextFrame();
    first.StepFrame(kFrame);
    EXPECT_TRUE(first_wait.IsCompleted());
    EXPECT_FALSE(second_wait.IsCompleted());
    second.StepFrame(kFrame);
    EXPECT_TRUE(second_wait.IsCompleted());
  }
}

}  // namespace
}  // namespace engine

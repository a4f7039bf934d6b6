/*
 * These tests check when a periodic delay resumes the coroutine awaiting it, and what becomes of
 * that coroutine on cancellation or when the delay or the loop is destroyed. The fixture's loop is
 * stepped by hand in fixed frames, so expected times are exact frame numbers. Ticks awaits a delay
 * repeatedly and logs frame and phase into the fixture's vectors, which the tests then compare. A
 * wait is measured from the moment it begins, not from the delay's construction.
 */
#include "engine/async/periodic_delay.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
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

// Cast to int because current_phase() is compared as an int in the phases vector.
constexpr int kTasks = static_cast<int>(LoopPhase::Tasks);

class PeriodicDelayTest : public LoopTest {
 protected:
  // Awaits `delay` `turns` times, noting the frame and phase of each resume.
  Task<> Ticks(PeriodicDelay& delay, int turns) {
    for (int i = 0; i < turns; ++i) {
      co_await delay.Next();
      frames.push_back(loop.time().frame_count());
      phases.push_back(loop.current_phase());
    }
  }

  // Filled by Ticks and by some tests' own coroutines, and shared by all coroutines of one test,
  // so a test that runs several cases must clear it in between.
  std::vector<std::int64_t> frames;
  std::vector<int> phases;
};

struct ClockCase {
  const char* name;
  DelayType type;
  double time_scale;
  // At scale 1, 0.5 s is 30 frames, giving 30, 60, 90. At scale 0.5 each frame advances scaled
  // time half as far, so a tick takes 60 frames.
  std::vector<std::int64_t> frames;  // of three ticks of 0.5 s at 60 fps
  friend void PrintTo(const ClockCase& c, std::ostream* os) { *os << c.name; }
};

class PeriodicDelayClocks : public PeriodicDelayTest, public testing::WithParamInterface<ClockCase> {};

TEST_P(PeriodicDelayClocks, EachWaitLastsThePeriodFromWhenItBegins) {
  loop.time().set_time_scale(GetParam().time_scale);
  PeriodicDelay delay(0.5, GetParam().type);
  const auto task = Ticks(delay, 3);
  // 200 frames leave room for the slowest case, whose third tick falls on frame 180.
  loop.StepFrames(200, kFrame);
  EXPECT_EQ(frames, GetParam().frames);
  EXPECT_EQ(phases, std::vector<int>(GetParam().frames.size(), kTasks));
  // At scale zero the scaled clock stands still, so nothing is logged and the task must still be
  // waiting.
  EXPECT_EQ(task.IsCompleted(), GetParam().frames.size() == 3);
}

INSTANTIATE_TEST_SUITE_P(Cases, PeriodicDelayClocks,
                         testing::Values(ClockCase{"Scaled", DelayType::Scaled, 1.0, {30, 60, 90}},
                                         ClockCase{"ScaledHalfSpeed", DelayType::Scaled, 0.5, {60, 120, 180}},
                                         ClockCase{"ScaledStopsAtScaleZero", DelayType::Scaled, 0.0, {}},
                                         ClockCase{"UnscaledIgnoresTheScale", DelayType::Unscaled, 0.0, {30, 60, 90}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PeriodicDelayTest, AWaitOfFramesLastsThatManyFramesFromWhenItBegins) {
  const struct {
    int frames;
    std::vector<std::int64_t> resumed;  // three ticks, frames after the first began
  } cases[] = {{1, {1, 2, 3}}, {3, {3, 6, 9}}, {0, {0, 0, 0}}};
  // Moves the loop off frame 0, so a delay that counted absolute frames instead of frames since
  // the wait began would fail.
  loop.StepFrames(5, kFrame);
  for (const auto& c : cases) {
    frames.clear();
    phases.clear();
    // The loop keeps running from case to case, so the starts are frames 5, 25 and 45. Subtracting
    // the start makes the results comparable.
    const std::int64_t start = loop.time().frame_count();
    PeriodicDelay delay(PeriodicDelay::Frames{c.frames});
    const auto task = Ticks(delay, 3);
    loop.StepFrames(20, kFrame);
    ASSERT_TRUE(task.IsCompletedSuccessfully()) << c.frames;
    for (auto& frame : frames) frame -= start;
    EXPECT_EQ(frames, c.resumed) << c.frames;
    // A wait of zero frames lets the coroutine run on inside the Ticks call, before the loop is
    // stepped, so no Tasks phase is expected there.
    if (c.frames > 0) EXPECT_EQ(phases, std::vector<int>(3, kTasks)) << c.frames;
  }
}

TEST_F(PeriodicDelayTest, AWaitThatBeginsLateEndsAPeriodAfterIt) {
  PeriodicDelay delay(0.5);
  loop.StepFrames(10, kFrame);
  const auto task = Ticks(delay, 1);
  loop.StepFrames(60, kFrame);
  // The wait begins at frame 10 and lasts 30 frames, hence 40. Counting from construction would
  // give 30.
  EXPECT_EQ(frames, std::vector<std::int64_t>{40});
}

TEST_F(PeriodicDelayTest, ZeroPeriodCompletesAtOnce) {
  PeriodicDelay delay(0);
  // No frame is stepped here: the three waits must finish within the call to Ticks.
  EXPECT_TRUE(Ticks(delay, 3).IsCompletedSuccessfully());
  EXPECT_EQ(frames, (std::vector<std::int64_t>{0, 0, 0}));
}

// Periods shorter than a frame resume once per frame: a wait begun by a
// coroutine resumed in the Tasks phase, even on a delay tested after the one
// that resumed it, waits for the next phase.
TEST_F(PeriodicDelayTest, AWaitBegunInTheTasksPhaseIsFirstTestedNextFrame) {
  // Tiny but not zero, since a zero period would complete without waiting for a frame at all.
  PeriodicDelay first(1e-12);
  PeriodicDelay second(1e-12);
  auto alternate = [&]() -> Task<> {
    for (int i = 0; i < 2; ++i) {
      for (PeriodicDelay* delay : {&first, &second}) {
        co_await delay->Next();
        frames.push_back(loop.time().frame_count());
      }
    }
  };
  const auto task = alternate();
  loop.StepFrames(4, kFrame);
  // Frame 1 resumes the wait on first, which begins one on second. If second were still tested in
  // that same phase, the log would start 1, 1 instead of 1, 2.
  EXPECT_EQ(frames, (std::vector<std::int64_t>{1, 2, 3, 4}));
}

TEST_F(PeriodicDelayTest, CancellingEndsTheWaitAtOnceAndEveryLaterOne) {
  CancellationTokenSource source;
  PeriodicDelay delay(0.5, source.Token());
  int canceled = 0;
  auto waiter = [&]() -> Task<> {
    // The first pass is cancelled while waiting. The second begins on a token that is already
    // cancelled and must throw as well.
    for (int i = 0; i < 2; ++i) {
      try {
        co_await delay.Next();
        frames.push_back(loop.time().frame_count());
      } catch (const OperationCanceledException&) {
        ++canceled;
      }
    }
  };
  const auto task = waiter();
  loop.StepFrames(5, kFrame);
  source.Cancel();
  // Checked before another frame is stepped: both cancellations must have arrived inside Cancel()
  // itself.
  EXPECT_EQ(canceled, 2);
  EXPECT_TRUE(task.IsCompletedSuccessfully());
  // Runs well past frame 30, where the first wait would have ended, to show that no late resume
  // follows.
  loop.StepFrames(60, kFrame);
  EXPECT_TRUE(frames.empty());
}

TEST_F(PeriodicDelayTest, AnAlreadyCancelledTokenCancelsTheFirstWait) {
  CancellationTokenSource source;
  source.Cancel();
  PeriodicDelay delay(0.5, source.Token());
  const auto task = Ticks(delay, 1);
  EXPECT_TRUE(task.IsCanceled());
}

TEST_F(PeriodicDelayTest, OneCoroutineWaitsAtATime) {
  PeriodicDelay delay(0.5);
  const auto first = Ticks(delay, 1);
  // The delay already has a waiter, so this await throws. The logic_error is stored in the second
  // task, and the first wait goes on undisturbed.
  const auto second = Ticks(delay, 1);
  EXPECT_TRUE(second.IsFaulted());
  EXPECT_THROW(second.Result(), std::logic_error);
  loop.StepFrames(30, kFrame);
  EXPECT_TRUE(first.IsCompletedSuccessfully());
}

// The coroutine waiting on a delay that goes is destroyed, never resumed
// (a resume into freed memory shows under ASan).
TEST_F(PeriodicDelayTest, ADelayThatGoesDestroysItsWaitingCoroutine) {
  bool destroyed = false;
  auto delay = std::make_unique<PeriodicDelay>(0.5);
  auto body = [&](PeriodicDelay& wait) -> Task<> {
    // Lives in the coroutine frame, so it reports when that frame is destroyed, even though the
    // endless loop never ends by itself.
    DestroyFlag flag{&destroyed};
    while (true) co_await wait.Next();
  };
  const auto task = body(*delay);
  // 40 frames include one resume at frame 30, so the coroutine is destroyed during its second wait
  // rather than its first.
  loop.StepFrames(40, kFrame);
  EXPECT_FALSE(destroyed);
  EXPECT_EQ(TaskScheduler::Of(loop).pending_count(), 1u) << "a waiting loop shows as pending";
  delay.reset();
  EXPECT_TRUE(destroyed);
  EXPECT_EQ(TaskScheduler::Of(loop).pending_count(), 0u);
  loop.StepFrames(40, kFrame);
  // Destroying the waiting coroutine does not settle its task, so the handle stays incomplete.
  EXPECT_FALSE(task.IsCompleted());
}

// The delays are tested in the order they were made. A coroutine resumed by
// the second destroys the first, which never resumes its own; the later
// ones, due in the same frame as the second, still resume in that frame.
TEST_F(PeriodicDelayTest, ADelayDestroyedWhileTheFrameTestsThemLeavesTheOthersInStep) {
  // 10 s is 600 frames, so the victim is not due when dropper, third and fourth come due at frame
  // 30.
  auto victim = std::make_unique<PeriodicDelay>(10.0);
  PeriodicDelay dropper(0.5);
  PeriodicDelay third(0.5);
  PeriodicDelay fourth(0.5);
  bool victimResumed = false;
  bool victimDestroyed = false;
  auto onVictim = [&](PeriodicDelay& delay) -> Task<> {
    DestroyFlag flag{&victimDestroyed};
    co_await delay.Next();
    victimResumed = true;
  };
  auto drop = [&]() -> Task<> {
    co_await dropper.Next();
    // Runs while the frame's pass over the delays is under way, and removes an entry that stands
    // before the one being tested.
    victim.reset();
  };
  const auto a = onVictim(*victim);
  const auto b = drop();
  const auto c = Ticks(third, 1);
  const auto d = Ticks(fourth, 1);
  loop.StepFrames(30, kFrame);
  EXPECT_TRUE(b.IsCompletedSuccessfully());
  EXPECT_TRUE(victimDestroyed);
  // One entry from third and one from fourth. A pass that lost its place after the removal could
  // skip one of them until frame 31.
  EXPECT_EQ(frames, (std::vector<std::int64_t>{30, 30}));
  // Goes on to frame 730, past the victim's due time at frame 600, so a leftover registration
  // would show as a resume.
  loop.StepFrames(700, kFrame);
  EXPECT_FALSE(victimResumed);
}

TEST(PeriodicDelayLoopLifetime, DestroyingTheLoopDestroysTheWaitingCoroutine) {
  for (const bool delay_in_the_frame : {true, false}) {
    bool destroyed = false;
    // Declared outside the inner block so that in the second case the delay outlives the loop. In
    // the first case the delay lives in the very frame that waits on it, so destroying the frame
    // destroys the delay too.
    std::optional<PeriodicDelay> outside;
    Task<> task;
    {
      PlayerLoop loop;
      if (!delay_in_the_frame) outside.emplace(0.5);
      auto body = [&]() -> Task<> {
        DestroyFlag flag{&destroyed};
        std::optional<PeriodicDelay> inside;
        PeriodicDelay& delay = delay_in_the_frame ? inside.emplace(0.5) : *outside;
        while (true) co_await delay.Next();
      };
      // The handle is kept outside the loop's scope so the state of the task can still be read
      // once the loop is gone.
      task = body();
      loop.StepFrames(40, kFrame);
      EXPECT_FALSE(destroyed) << delay_in_the_frame;
    }
    EXPECT_TRUE(destroyed) << delay_in_the_frame;
    EXPECT_FALSE(task.IsCompleted()) << delay_in_the_frame;
  }
}

}  // namespace
}  // namespace engine

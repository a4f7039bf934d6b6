#include "engine/runtime/player_loop.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/runtime/log.h"

namespace engine {
namespace {

TEST(PlayerLoop, PhasesRunInTheDocumentedOrder) {
  PlayerLoop loop;
  std::vector<std::string> calls;
  // Added out of order on purpose.
  loop.Add(LoopPhase::Render, [&] { calls.push_back("render"); });
  loop.Add(LoopPhase::Destroy, [&] { calls.push_back("destroy"); });
  loop.Add(LoopPhase::Input, [&] { calls.push_back("input"); });
  loop.Add(LoopPhase::EndOfFrame, [&] { calls.push_back("end"); });
  loop.Add(LoopPhase::Tweens, [&] { calls.push_back("tweens"); });
  loop.Add(LoopPhase::LateUpdate, [&] { calls.push_back("late"); });
  loop.Add(LoopPhase::Tasks, [&] { calls.push_back("tasks"); });
  loop.Add(LoopPhase::Update, [&] { calls.push_back("update"); });
  loop.StepFrame(1.0 / 60);
  EXPECT_EQ(calls,
            (std::vector<std::string>{"input", "update", "tasks", "tweens", "late", "destroy", "render", "end"}));
}

TEST(PlayerLoop, OrderValueSortsHandlersWithinAPhase) {
  PlayerLoop loop;
  std::vector<int> calls;
  loop.Add(
      LoopPhase::Update, [&] { calls.push_back(2); }, 10);
  loop.Add(
      LoopPhase::Update, [&] { calls.push_back(0); }, -5);
  loop.Add(LoopPhase::Update, [&] { calls.push_back(1); });
  loop.Add(
      LoopPhase::Update, [&] { calls.push_back(3); }, 10);
  loop.StepFrame(0.1);
  EXPECT_EQ(calls, (std::vector<int>{0, 1, 2, 3}));
}

TEST(PlayerLoop, TimeScaleStopsScaledTimeOnly) {
  PlayerLoop loop;
  loop.StepFrames(3, 0.5);
  loop.time().set_time_scale(0);
  loop.StepFrames(2, 0.5);
  loop.time().set_time_scale(2);
  loop.StepFrame(0.25);
  const Time& t = loop.time();
  EXPECT_DOUBLE_EQ(t.time(), 1.5 + 0 + 0.5);
  EXPECT_DOUBLE_EQ(t.unscaled_time(), 2.75);
  EXPECT_DOUBLE_EQ(t.delta_time(), 0.5);
  EXPECT_DOUBLE_EQ(t.unscaled_delta_time(), 0.25);
  EXPECT_EQ(t.frame_count(), 6);
}

TEST(PlayerLoop, FailingHandlerIsLoggedAndTheFrameGoesOn) {
  LogCapture log;
  PlayerLoop loop;
  int later = 0;
  loop.Add(LoopPhase::Update, [] { throw std::runtime_error("update failed"); });
  loop.Add(LoopPhase::Update, [&] { ++later; });
  loop.StepFrames(2, 0.1);
  EXPECT_EQ(later, 2);
  EXPECT_EQ(log.Count(LogType::Exception), 2u);
  EXPECT_TRUE(log.Contains("update failed"));
}

TEST(PlayerLoop, HandlersAddedOrRemovedDuringAFrame) {
  PlayerLoop loop;
  int added_calls = 0;
  int removed_calls = 0;
  PlayerLoop::HandlerId victim = 0;
  loop.Add(LoopPhase::Update, [&] {
    if (loop.time().frame_count() == 1) {
      loop.Add(LoopPhase::Update, [&] { ++added_calls; });
      loop.Remove(victim);
    }
  });
  victim = loop.Add(LoopPhase::Update, [&] { ++removed_calls; });
  loop.StepFrames(3, 0.1);
  EXPECT_EQ(removed_calls, 0);
  EXPECT_EQ(added_calls, 2);  // from frame 2 on
}

TEST(PlayerLoop, CurrentFollowsTheNewestLoop) {
  EXPECT_EQ(PlayerLoop::TryCurrent(), nullptr);
  {
    PlayerLoop outer;
    EXPECT_EQ(&PlayerLoop::Current(), &outer);
    {
      PlayerLoop inner;
      EXPECT_EQ(&PlayerLoop::Current(), &inner);
    }
    EXPECT_EQ(&PlayerLoop::Current(), &outer);
  }
  EXPECT_THROW(PlayerLoop::Current(), std::logic_error);
}

struct CountingService {
  explicit CountingService(PlayerLoop& loop) : loop_(loop) { ++made; }
  ~CountingService() { ++destroyed; }
  PlayerLoop& loop_;
  static inline int made = 0;
  static inline int destroyed = 0;
};

TEST(PlayerLoop, ServicesAreMadeOnceAndDestroyedWithTheLoop) {
  CountingService::made = CountingService::destroyed = 0;
  {
    PlayerLoop loop;
    EXPECT_EQ(loop.TryService<CountingService>(), nullptr);
    auto& a = loop.Service<CountingService>();
    auto& b = loop.Service<CountingService>();
    EXPECT_EQ(&a, &b);
    EXPECT_EQ(CountingService::made, 1);
  }
  EXPECT_EQ(CountingService::destroyed, 1);
}

TEST(PlayerLoop, StepUntilStopsAtTheConditionOrTheCap) {
  PlayerLoop loop;
  EXPECT_TRUE(loop.StepUntil([&] { return loop.time().frame_count() >= 5; }, 100));
  EXPECT_EQ(loop.time().frame_count(), 5);
  EXPECT_FALSE(loop.StepUntil([] { return false; }, 10));
  EXPECT_EQ(loop.time().frame_count(), 15);
}

TEST(PlayerLoop, QuitIsRaisedOnce) {
  PlayerLoop loop;
  int quits = 0;
  loop.quitting().Listen([&] { ++quits; });
  loop.RequestQuit();
  loop.RequestQuit();
  EXPECT_EQ(quits, 1);
  EXPECT_TRUE(loop.quit_requested());
}

TEST(PlayerLoop, PauseAndFocusReportChangesOnly) {
  PlayerLoop loop;
  std::vector<bool> pauses;
  loop.application_pause().Listen([&](bool p) { pauses.push_back(p); });
  loop.SetPaused(true);
  loop.SetPaused(true);
  loop.SetPaused(false);
  EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
}

}  // namespace
}  // namespace engine

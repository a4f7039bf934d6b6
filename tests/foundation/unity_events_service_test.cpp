#include "foundation/unity_events_service.h"

#include <gtest/gtest.h>

#include "engine/android/desktop_stand_ins.h"
#include "engine/input/input.h"
#include "engine/runtime/game_object.h"
#include "engine/runtime/log.h"
#include "engine/runtime/player_loop.h"
#include "foundation/game_clock_service.h"

namespace foundation {
namespace {

using Calmorren::DateTime;
using Calmorren::TimeSpan;

// A loop whose wall clock is the start date plus the loop's own time, so
// stepping frames moves both.
class GameEvents : public ::testing::Test {
 protected:
  DateTime Now() const {
    return start_ + std::chrono::duration_cast<TimeSpan>(std::chrono::duration<double>(loop_.time().unscaled_time()));
  }
  UtcClock Clock() const {
    return [this] { return Now(); };
  }
  void Record(IUnityEventsService& service) {
    service.EachFrame().Listen([this] { journal_.push_back("frame"); });
    service.EachSecond().Listen([this] { journal_.push_back("second"); });
    service.ApplicationPauseButtonPressed().Listen([this] { journal_.push_back("back"); });
    service.ApplicationPausedChanged().Listen([this](bool p) { journal_.push_back(p ? "pause" : "resume"); });
    service.ApplicationFocusChanged().Listen([this](bool f) { journal_.push_back(f ? "focus" : "blur"); });
  }
  std::vector<std::string> Take() { return std::exchange(journal_, {}); }

  engine::LogCapture log_;
  engine::PlayerLoop loop_;
  DateTime start_ = DateTime(2024, 5, 1, 8, 0, 0, Calmorren::DateTimeKind::Utc);
  std::vector<std::string> journal_;
};

TEST_F(GameEvents, TheFirstFrameRaisesEachFrameThenEachSecond) {
  UnityEventsService service(Clock());
  service.Initialize();
  Record(service);
  loop_.StepFrame(0.016);
  EXPECT_EQ(Take(), (std::vector<std::string>{"frame", "second"}));
}

TEST_F(GameEvents, FramesSixTenthsApartRaiseEachSecondOnEveryOtherFrame) {
  UnityEventsService service(Clock());
  service.Initialize();
  int seconds = 0;
  std::vector<int> frames_with_second;
  service.EachSecond().Listen([&] { ++seconds; });
  for (int frame = 1; frame <= 7; ++frame) {
    const int before = seconds;
    loop_.StepFrame(frame == 1 ? 0.0 : 0.6);
    if (seconds > before) frames_with_second.push_back(frame);
  }
  EXPECT_EQ(frames_with_second, (std::vector<int>{1, 3, 5, 7}));
}

TEST_F(GameEvents, AStallRaisesEachSecondOnce) {
  UnityEventsService service(Clock());
  service.Initialize();
  loop_.StepFrame(0.0);
  int seconds = 0;
  service.EachSecond().Listen([&] { ++seconds; });
  loop_.StepFrame(10.0);
  EXPECT_EQ(seconds, 1);
}

TEST_F(GameEvents, TheBackKeyFollowsThatFramesEachFrame) {
  UnityEventsService service(Clock());
  service.Initialize();
  loop_.StepFrame(0.0);
  Record(service);
  engine::PlayerLoop::Current().Service<engine::Input>().QueueKey(engine::KeyCode::Escape, true);
  loop_.StepFrame(0.1);
  EXPECT_EQ(Take(), (std::vector<std::string>{"frame", "back"}));
  loop_.StepFrame(0.1);
  EXPECT_EQ(Take(), (std::vector<std::string>{"frame"}));
}

TEST_F(GameEvents, PauseAndFocusArePassedThroughUnfiltered) {
  UnityEventsService service(Clock());
  service.Initialize();
  Record(service);
  loop_.SetPaused(true);
  loop_.SetPaused(false);
  loop_.SetFocused(false);
  EXPECT_EQ(Take(), (std::vector<std::string>{"pause", "resume", "blur"}));
}

TEST_F(GameEvents, AnExistingListenerIsReusedAndNotMadePersistent) {
  engine::GameObject* object = engine::GameObject::Create("SceneListener");
  auto& existing = object->AddComponent<UnityEventsListener>();
  UnityEventsService service(Clock());
  service.Initialize();
  EXPECT_EQ(service.listener(), &existing);
  UnityEventsService second(Clock());
  second.Initialize();
  EXPECT_EQ(second.listener(), &existing);
}

TEST_F(GameEvents, ANewListenerIsMadeUnderItsName) {
  UnityEventsService service(Clock());
  service.Initialize();
  ASSERT_NE(service.listener(), nullptr);
  EXPECT_EQ(service.listener()->gameObject().name(), "UnityEventsListener");
}

TEST_F(GameEvents, AfterDisposeFramesRaiseNothingAndOtherSubscribersStay) {
  UnityEventsService service(Clock());
  service.Initialize();
  Record(service);
  service.Dispose();
  loop_.StepFrames(3, 1.0);
  loop_.SetPaused(true);
  EXPECT_TRUE(Take().empty());
  EXPECT_TRUE(service.EachFrame().Empty());
  EXPECT_FALSE(service.ApplicationPausedChanged().Empty());
  EXPECT_FALSE(service.ApplicationPauseButtonPressed().Empty());
  EXPECT_FALSE(service.ApplicationFocusChanged().Empty());
}

TEST_F(GameEvents, AThrowingSubscriberDelaysEachSecondToTheNextFrame) {
  UnityEventsService service(Clock());
  service.Initialize();
  bool fail = true;
  service.EachFrame().Listen([&] {
    if (std::exchange(fail, false)) throw std::runtime_error("subscriber");
  });
  int seconds = 0;
  service.EachSecond().Listen([&] { ++seconds; });
  loop_.StepFrame(0.0);
  EXPECT_EQ(seconds, 0);
  EXPECT_TRUE(log_.Contains("subscriber"));
  loop_.StepFrame(0.1);
  EXPECT_EQ(seconds, 1);
}

TEST(GameClockService, ElapsedRealtimeIsWholeSeconds) {
  struct Case {
    std::int64_t milliseconds;
    std::int32_t seconds;
  };
  for (const Case c : {Case{12999, 12}, Case{0, 0}, Case{1000, 1}, Case{999, 0}}) {
    auto clock = std::make_shared<engine::android::JavaClass>(engine::android::kSystemClockClass);
    clock->Define("elapsedRealtime", [ms = c.milliseconds](std::span<const engine::android::JavaValue>) {
      return engine::android::JavaValue(ms);
    });
    const engine::android::ScopedJavaClass scoped(clock);
    EXPECT_EQ(GameClockService().GetElapsedRealtimeInSeconds(), c.seconds) << c.milliseconds;
  }
}

TEST_F(GameEvents, GameLengthStandsStillWhilePaused) {
  UnityEventsService service(Clock());
  service.Initialize();
  GameLengthService length(service, Clock());
  length.StartGameTimer();
  loop_.StepFrame(3.7);
  loop_.SetPaused(true);
  EXPECT_FLOAT_EQ(length.AccumulatedGameLength, 3.0f);
  loop_.StepFrame(20.0);
  loop_.SetPaused(false);
  loop_.StepFrame(2.5);
  EXPECT_NEAR(length.GetCurrentGameLength(), 5.5f, 1e-4);
}

}  // namespace
}  // namespace foundation

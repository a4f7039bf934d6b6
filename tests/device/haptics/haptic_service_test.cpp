/*
 * Drives HapticService through a real feedback engine and a desktop haptic device, and judges it
 * by the calls that reach the device's helper. A test makes requests, steps the player loop in 20
 * ms frames, and reads back what was played and at what game time. Requests are queued and played
 * from the frame updates, so nothing counts as played until a frame is stepped. The fixture does
 * the start-up work first and clears the recorded calls, so the tests see only their own. A
 * derived fixture repeats the start on a device with different traits to look at the registered
 * shapes.
 */
#include "device/haptics/haptic_service.h"

#include <gtest/gtest.h>

#include "device/haptics/android_feedback_factory.h"
#include "engine/prefs/scoped_data_folder.h"
#include "engine/runtime/player_loop.h"
#include "haptic_device_fixture.h"

namespace device {
namespace {

using Calmorren::HapticFeedback::HapticType;
using Device = platform::DesktopHapticHelper::Device;

// The game's haptics on a phone with native UI haptics, frames of 20 ms.
class HapticServiceTest : public ::testing::Test {
 protected:
  static constexpr double kFrame = 0.02;

  // The order matters: the events service is initialized before the haptic service that listens to
  // it, and the engine exists before the service that plays through it. Stepping 0.1 s lets a
  // test's first request play at once, and clearing the calls afterwards removes the start-up
  // registrations from the record.
  explicit HapticServiceTest(Device traits = {}) : device_(traits) {
    events_->Initialize();
    feedback_ = Calmorren::HapticFeedback::AndroidFeedbackFactory::Create(proxy_, loggers_);
    service_ = std::make_unique<HapticService>(events_, feedback_, testing::VerboseLoggers(loggers_));
    service_->Initialize();
    loop_.StepFrame(0.1);  // past the first cooldown
    device_.helper().ClearCalls();
  }

  // The game time of every call that played something, and what.
  struct Played {
    double time;
    std::string method;
    int number;
  };
  // Steps the loop frame by frame and collects the playbacks of each frame by comparing the
  // helper's call count before and after it. The time stored is the loop's time after the step.
  // Registrations and other calls are skipped, so the size of the result is the number of
  // playbacks.
  std::vector<Played> Run(int frames) {
    std::vector<Played> played;
    for (int i = 0; i < frames; ++i) {
      const auto before = device_.helper().calls().size();
      loop_.StepFrame(kFrame);
      for (auto j = before; j < device_.helper().calls().size(); ++j) {
        const auto& call = device_.helper().calls()[j];
        if (call.method == "trigger" || call.method == "triggerShape")
          played.push_back({loop_.time().time(), call.method, call.number});
      }
    }
    return played;
  }

  // Members are destroyed in reverse order, so the service goes first, while the loop, the device
  // and the log capture still exist.
  engine::LogCapture log_;
  engine::testing::ScopedAssetsFolder assets_;
  engine::PlayerLoop loop_;
  testing::HapticDevice device_;
  Calmorren::Logging::LoggerFactory loggers_;
  std::shared_ptr<testing::MemoryHapticProxy> proxy_ = std::make_shared<testing::MemoryHapticProxy>();
  std::shared_ptr<foundation::UnityEventsService> events_ = std::make_shared<foundation::UnityEventsService>();
  std::shared_ptr<Calmorren::HapticFeedback::IHapticFeedback> feedback_;
  std::unique_ptr<HapticService> service_;
};

TEST_F(HapticServiceTest, ThreeCallsInOneFramePlayInOrderAtLeastTheCooldownApart) {
  service_->TriggerGlimoType(GlimoHapticType::BottleTap);
  service_->TriggerGlimoType(GlimoHapticType::BottleComplete);
  service_->TriggerGlimoType(GlimoHapticType::ChestBurstOpen);
  // Twenty frames cover 0.4 s. With frames of 0.02 s a cooldown of 0.05 s has not run out after
  // two frames (0.04 s), so the next playback comes three frames on, 0.06 s later, and three
  // requests fit easily.
  const auto played = Run(20);
  ASSERT_EQ(played.size(), 3u);
  EXPECT_EQ(played[0].number, static_cast<int>(HapticType::ImpactLight));
  EXPECT_EQ(played[1].number, static_cast<int>(HapticType::ImpactMedium));
  EXPECT_EQ(played[2].number, static_cast<int>(HapticType::ImpactHeavy));
  // The small tolerance absorbs rounding in the summed frame times.
  for (std::size_t i = 1; i < played.size(); ++i) EXPECT_GE(played[i].time - played[i - 1].time, 0.05 - 1e-6);
  EXPECT_TRUE(log_.Contains("[Haptic] Triggering BottleTap"));
}

TEST_F(HapticServiceTest, ARequestSoonAfterAPlaybackWaitsForTheCooldown) {
  service_->TriggerGlimoType(GlimoHapticType::ButtonTap);
  const auto first = Run(1);
  ASSERT_EQ(first.size(), 1u);
  // The second request is made 0.03 s after the playback. It is held at 0.04 s and plays with the
  // next 0.02 s frame, at 0.06 s. It must be delayed, not dropped.
  loop_.StepFrame(0.03);
  service_->TriggerGlimoType(GlimoHapticType::ButtonTap);
  loop_.StepFrame(0.01);  // 0.04 s after the playback
  EXPECT_EQ(device_.helper().CallsOf("trigger").size(), 1u);
  EXPECT_EQ(Run(1).size(), 1u);
}

TEST_F(HapticServiceTest, CustomTypesPlayTheirRegisteredShapes) {
  service_->TriggerGlimoType(GlimoHapticType::LobbyRewardCollected);
  service_->TriggerGlimoType(GlimoHapticType::ExpanderCollected);
  const auto played = Run(10);
  ASSERT_EQ(played.size(), 2u);
  const auto shapes = device_.helper().CallsOf("triggerShape");
  EXPECT_EQ(shapes[0].waveform.timings, std::vector<std::int64_t>{30});
  // The amplitude is the strength on a scale of 255, rounded up: 0.15 gives 38.25, hence 39. In
  // the same way the last value below, 128, is 0.5 * 255 = 127.5 rounded up.
  EXPECT_EQ(shapes[0].waveform.amplitudes, std::vector<std::int32_t>{39});
  EXPECT_EQ(shapes[1].waveform.amplitudes.back(), 128);
}

TEST_F(HapticServiceTest, RequestsWhileDisabledAreDroppedForGood) {
  service_->ChangeHapticState(false);
  // Switching off is stored through the proxy at once, with a single write.
  EXPECT_EQ(proxy_->writes, 1);
  service_->TriggerGlimoType(GlimoHapticType::BottleTap);
  service_->TriggerStandardType(HapticType::Success);
  service_->TriggerCustomShapes({{50, 1.0f, 0, 0, 0, 0}});
  service_->ChangeHapticState(true);
  EXPECT_TRUE(Run(10).empty());
  // The custom steps were not even built into a shape while haptics were off. The registrations
  // made at start-up are not in this record because the fixture cleared it.
  EXPECT_TRUE(device_.helper().CallsOf("registerShape").empty());
}

TEST_F(HapticServiceTest, RequestsQueuedBeforeSwitchingOffPlayAfterSwitchingOn) {
  service_->TriggerGlimoType(GlimoHapticType::BottleTap);
  service_->TriggerGlimoType(GlimoHapticType::BottleCover);
  service_->ChangeHapticState(false);
  // While switched off, the queue is kept but not drained: ten frames play nothing, and both
  // requests are still there after switching on. This is the counterpart of the test above, where
  // the requests came too late to be queued.
  EXPECT_TRUE(Run(10).empty());
  service_->ChangeHapticState(true);
  EXPECT_EQ(Run(10).size(), 2u);
}

TEST_F(HapticServiceTest, AnUnknownTypeLogsTheErrorAndPlaysImpactLight) {
  // The value 99 has no entry among the cached request shapes, so the service takes its default
  // path instead of failing.
  service_->TriggerGlimoType(static_cast<GlimoHapticType>(99));
  const auto played = Run(3);
  ASSERT_EQ(played.size(), 1u);
  EXPECT_EQ(played[0].method, "trigger");
  EXPECT_EQ(played[0].number, static_cast<int>(HapticType::ImpactLight));
  EXPECT_TRUE(log_.Contains("Could not find a cached haptic request shape for 99. Triggering default"));
}

TEST_F(HapticServiceTest, CustomStepsAddBuzzRampPauseInThatOrder) {
  // The first step has zero durations and adds nothing. The second gives a buzz of 100 ms at 0.4
  // (amplitude 102), a ramp whose 10 ms are raised to 30 and end at full strength (255), and a
  // pause of 50 ms at amplitude 0.
  service_->TriggerCustomShapes({{0, 0, 0, 0, 0, 0}, {100, 0.4f, 10, 0.0f, 1.0f, 50}});
  Run(3);
  const auto shapes = device_.helper().CallsOf("triggerShape");
  ASSERT_EQ(shapes.size(), 1u);
  EXPECT_EQ(shapes[0].waveform.timings, (std::vector<std::int64_t>{100, 30, 50}));
  EXPECT_EQ(shapes[0].waveform.amplitudes, (std::vector<std::int32_t>{102, 255, 0}));
  // Steps of zero durations register an empty shape.
  service_->TriggerCustomShapes({{0, 1, 0, 1, 1, 0}});
  EXPECT_TRUE(device_.helper().CallsOf("registerShape").back().waveform.timings.empty());
}

TEST_F(HapticServiceTest, StandingTimePlaysOneRequestAtMost) {
  // With a time scale of 0 the game time stands still while frames go on. The first request plays
  // because the earlier cooldown is over, but the next one can't run out, so the other two wait
  // until time moves again.
  loop_.time().set_time_scale(0);
  for (int i = 0; i < 3; ++i) service_->TriggerStandardType(HapticType::Selection);
  EXPECT_EQ(Run(10).size(), 1u);
  loop_.time().set_time_scale(1);
  EXPECT_EQ(Run(10).size(), 2u);
}

TEST_F(HapticServiceTest, DisposeStopsDrainingTheQueue) {
  service_->TriggerGlimoType(GlimoHapticType::BottleTap);
  service_->Dispose();
  EXPECT_TRUE(Run(5).empty());
}

// The eight custom shapes are registered once, in table order, on a device
// with fallback UI haptics after its five fallback shapes.
class HapticServiceOnOffDevice : public HapticServiceTest {
 protected:
  HapticServiceOnOffDevice() : HapticServiceTest(Device{true, false, "Google", 34}) {}
};

TEST_F(HapticServiceOnOffDevice, RegistersTheGameShapesOnceAtStart) {
  // A second service on the same engine registers the game's shapes again, while the engine's own
  // fallback shapes were registered when it was created and are not repeated. The fixture cleared
  // the first round, so exactly eight calls remain.
  HapticService again(events_, feedback_, loggers_);
  again.Initialize();
  const auto registered = device_.helper().CallsOf("registerShape");
  ASSERT_EQ(registered.size(), 8u);
  EXPECT_EQ(registered[0].waveform.timings, (std::vector<std::int64_t>{0, 8, 9}));  // LobbyRewardCollected
  // One initial off time and twelve pairs of on and off times make 25 entries.
  EXPECT_EQ(registered[3].waveform.timings.size(), 25u);                            // WildcardJar
}

}  // namespace
}  // namespace device

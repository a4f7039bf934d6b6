/*
 * Tests how haptic feedback behaves once the factory has made it. Make sets up a phone with given
 * traits and returns its feedback, and the tests then compare the calls that reach the helper with
 * the switch writes kept by the proxy. They cover native UI haptics, the fallback shapes and the
 * object used when the phone has no vibrator.
 */
#include "device/haptics/android_feedback.h"

#include <gtest/gtest.h>

#include "device/haptics/android_feedback_factory.h"
#include "device/haptics/no_feedback.h"
#include "engine/prefs/scoped_data_folder.h"
#include "foundation/logger_factory.h"
#include "haptic_device_fixture.h"

namespace device {
namespace {

using namespace Calmorren::HapticFeedback;
using Device = platform::DesktopHapticHelper::Device;

class AndroidFeedbackTest : public ::testing::Test {
 protected:
  std::shared_ptr<IHapticFeedback> Make(Device traits) {
    // The phone has to be in place before the factory looks for it. Clearing the calls afterwards
    // drops those made during creation, so a test sees only its own.
    device_.emplace(traits);
    auto feedback = AndroidFeedbackFactory::Create(proxy_, testing::VerboseLoggers(loggers_));
    device_->helper().ClearCalls();
    return feedback;
  }

  engine::LogCapture log_;
  engine::testing::ScopedAssetsFolder assets_;
  Calmorren::Logging::LoggerFactory loggers_;
  std::shared_ptr<testing::MemoryHapticProxy> proxy_ = std::make_shared<testing::MemoryHapticProxy>();
  std::optional<testing::HapticDevice> device_;
};

TEST_F(AndroidFeedbackTest, SettingTheSwitchAlwaysSavesAndStops) {
  const auto feedback = Make(Device{});
  feedback->SetHapticFeedbackEnabled(true);
  // Setting the same value again isn't skipped: both calls write to the proxy and both stop the
  // vibration.
  feedback->SetHapticFeedbackEnabled(true);
  EXPECT_EQ(proxy_->writes, 2);
  EXPECT_EQ(device_->Methods(), (std::vector<std::string>{"stopVibrating", "stopVibrating"}));
}

TEST_F(AndroidFeedbackTest, NothingPlaysWhileOffButStopAllStillReachesTheDevice) {
  const auto feedback = Make(Device{});
  const auto shape = feedback->BuildNewShape().Buzz(50, 1.0f).Register();
  feedback->SetHapticFeedbackEnabled(false);
  // Switching off sends a stopVibrating of its own. With it cleared, the one call expected below
  // can only come from StopAll.
  device_->helper().ClearCalls();
  feedback->Trigger(HapticType::Success);
  feedback->TriggerRaw(100, 1.0f);
  feedback->TriggerShape(shape);
  feedback->StopAll();
  EXPECT_EQ(device_->Methods(), std::vector<std::string>{"stopVibrating"});
  EXPECT_FALSE(feedback->HapticFeedbackEnabled());
}

TEST_F(AndroidFeedbackTest, NativeUiPlaysTypesAndShapesByNumber) {
  const auto feedback = Make(Device{});
  const auto shape = feedback->BuildNewShape().Buzz(50, 1.0f).Register();
  feedback->Trigger(HapticType::Warning);
  feedback->TriggerShape(shape);
  // A null shape and the empty shape are both ignored, so just one triggerShape reaches the
  // helper.
  feedback->TriggerShape(nullptr);
  feedback->TriggerShape(NoFeedback::EmptyBuilder::Empty());
  ASSERT_EQ(device_->helper().CallsOf("trigger").size(), 1u);
  EXPECT_EQ(device_->helper().CallsOf("trigger")[0].number, 5);
  const auto played = device_->helper().CallsOf("triggerShape");
  ASSERT_EQ(played.size(), 1u);
  EXPECT_EQ(played[0].waveform.timings, std::vector<std::int64_t>{50});
}

TEST_F(AndroidFeedbackTest, FallbackUiPlaysTheRegisteredShapes) {
  // A phone without amplitude control gets the On-Off builder and the fallback UI shapes, so types
  // are played with triggerShape instead of trigger.
  const auto feedback = Make(Device{true, false, "Google", 34});
  feedback->Trigger(HapticType::ImpactHeavy);
  feedback->Trigger(HapticType::Failure);
  feedback->Trigger(HapticType::Success);
  const auto played = device_->helper().CallsOf("triggerShape");
  ASSERT_EQ(played.size(), 3u);
  // Times alternate between off and on, starting with off: 0 off, 30 on, 5 off, 30 on, 5 off.
  // Failure plays that pair of pulses twice with 55 off between them.
  EXPECT_EQ(played[0].waveform.timings, (std::vector<std::int64_t>{0, 30, 5, 30, 5}));
  EXPECT_EQ(played[1].waveform.timings, (std::vector<std::int64_t>{0, 30, 5, 30, 55, 30, 5, 30, 5}));
  // The three notification types share one shape.
  EXPECT_EQ(played[1].number, played[2].number);
  EXPECT_TRUE(device_->helper().CallsOf("trigger").empty());
}

TEST_F(AndroidFeedbackTest, SupportIsAskedOfTheDeviceEveryTime) {
  const auto feedback = Make(Device{});
  EXPECT_TRUE(feedback->IsHapticAmplitudeSupported());
  // Changed after the feedback was created, so an answer remembered from creation would still be
  // true and fail the next check.
  device_->helper().device().hasAmplitudeControl = false;
  EXPECT_FALSE(feedback->IsHapticAmplitudeSupported());
  EXPECT_TRUE(feedback->IsHapticSupported());
}

TEST_F(AndroidFeedbackTest, NoFeedbackIgnoresEverythingAndWarnsOnTheSwitch) {
  // Without a vibrator the switch can't be turned on: the attempt logs a warning, writes nothing
  // to the proxy and reads back as off.
  const auto feedback = Make(Device{false, false, "Google", 34});
  feedback->SetHapticFeedbackEnabled(true);
  EXPECT_FALSE(feedback->HapticFeedbackEnabled());
  EXPECT_TRUE(log_.Contains("[KVRSDK][Haptic] Setting haptics to True, but feedback is not supported"));
  auto& builder = feedback->BuildNewShape();
  // Each step returns the same builder, so chained calls work as usual, and Register gives the
  // shared empty shape.
  EXPECT_EQ(&builder.Buzz(10, 1).Ramp(10, 1).Pause(10), &builder);
  EXPECT_EQ(builder.Register(), NoFeedback::EmptyBuilder::Empty());
  feedback->Trigger(HapticType::Selection);
  feedback->StopAll();
  EXPECT_TRUE(device_->helper().calls().empty());
  EXPECT_EQ(proxy_->writes, 0);
}

}  // namespace
}  // namespace device

/*
 * Tests the iOS engine without a phone by reading the native calls that its wrapper writes to the
 * log. The factory asks the wrapper whether haptics are supported and builds either the iOS engine
 * or a silent one, so most tests pass in a wrapper that says yes. They clear the log once the
 * engine is built and then compare the messages, in order, with what a shape, a trigger or the
 * switch should send.
 */
#include "device/haptics/ios_haptic_feedback.h"

#include <gtest/gtest.h>

#include "device/haptics/no_feedback.h"
#include "haptic_device_fixture.h"

namespace device {
namespace {

using namespace Calmorren::HapticFeedback;

// The log stand-in, but reporting support so the iOS engine is built.
class SupportedIOSWrapper final : public IIOSNativeWrapper {
 public:
  [[nodiscard]] bool IsHapticSupported() const override { return true; }
  void StopAll() override { inner.StopAll(); }
  void Trigger(HapticType type) override { inner.Trigger(type); }
  void TriggerShape(int id) override { inner.TriggerShape(id); }
  void TriggerRaw(int d, float s) override { inner.TriggerRaw(d, s); }
  void BuilderBuzz(int t, int d, float s) override { inner.BuilderBuzz(t, d, s); }
  void BuilderRamp(int t, int d, float a, float b) override { inner.BuilderRamp(t, d, a, b); }
  void BuilderReset() override { inner.BuilderReset(); }
  // A fixed id in place of the inner wrapper's -1, so that the later trigger can be recognised by
  // its 7. The inner wrapper is not asked, which is why the expected messages hold no line for the
  // creation.
  std::int32_t BuilderCreate() override { return 7; }
  IOSNativeWrapper inner;
};

class IOSHaptics : public ::testing::Test {
 protected:
  // The proxy is shared with the fixture so that a test can count the writes made by the engine.
  std::shared_ptr<IHapticFeedback> Make() {
    return IOSFeedbackFactory::Create(proxy_, testing::VerboseLoggers(loggers_),
                                      std::make_shared<SupportedIOSWrapper>());
  }
  engine::LogCapture log_;
  Calmorren::Logging::LoggerFactory loggers_;
  std::shared_ptr<testing::MemoryHapticProxy> proxy_ = std::make_shared<testing::MemoryHapticProxy>();
};

TEST_F(IOSHaptics, ABuilderTracksStartTimesAndSendsStrengths) {
  const auto feedback = Make();
  // Messages logged while the engine was built would otherwise stand in front of the expected
  // ones.
  log_.Clear();
  const auto shape =
      feedback->BuildNewShape().Buzz(100, 1.0f).Pause(50).Buzz(100, 0.2f).Ramp(300, 0.2f, 0.8f).Register();
  // Start times add up the durations before them: the pause sends nothing but moves the second
  // buzz to 100 + 50 = 150, and the ramp starts at 150 + 100 = 250. Buzz strengths are lifted into
  // the range 0.25 to 1, so 0.2 becomes 0.25 + 0.75 * 0.2 = 0.4, while the ramp's strengths go out
  // unchanged. The builder is reset before the first step and again after registering.
  EXPECT_EQ(log_.Messages(), (std::vector<std::string>{
                                 "Calmorren_Pattern_reset()",
                                 "Calmorren_Pattern_addBuzz(0, 100, 1)",
                                 "Calmorren_Pattern_addBuzz(150, 100, 0.4)",
                                 "Calmorren_Pattern_addRamp(250, 300, 0.2, 0.8)",
                                 "Calmorren_Pattern_reset()",
                             }));
  log_.Clear();
  feedback->TriggerShape(shape);
  feedback->Trigger(HapticType::Warning);
  // A strength below zero is taken as 0, which goes out as the lowest buzz strength, 0.25.
  feedback->TriggerRaw(40, -1.0f);
  EXPECT_EQ(log_.Messages(),
            (std::vector<std::string>{"Calmorren_Haptics_triggerShape(7)", "Calmorren_Haptics_trigger(Warning)",
                                      "Calmorren_Haptics_triggerRaw(40, 0.25)"}));
}

TEST_F(IOSHaptics, TheSwitchSavesStopsAndSilences) {
  const auto feedback = Make();
  feedback->SetHapticFeedbackEnabled(false);
  EXPECT_EQ(proxy_->writes, 1);
  // Switching off also stops what is playing; later triggers then send no native call at all.
  EXPECT_TRUE(log_.Contains("Calmorren_Haptics_stopAll()"));
  log_.Clear();
  feedback->Trigger(HapticType::Success);
  feedback->TriggerRaw(10, 1);
  EXPECT_TRUE(log_.Messages().empty());
}

TEST_F(IOSHaptics, ThisBuildsWrapperAlwaysGivesNoFeedback) {
  // No wrapper is passed, so the factory uses its own, which reports no support here.
  const auto feedback = IOSFeedbackFactory::Create(proxy_, testing::VerboseLoggers(loggers_));
  EXPECT_NE(dynamic_cast<NoFeedback*>(feedback.get()), nullptr);
  EXPECT_TRUE(log_.Contains("[KVRSDK][Haptic] There is no support haptic feedback"));
  EXPECT_EQ(IOSNativeWrapper().BuilderCreate(), -1);
}

}  // namespace
}  // namespace device

/*
 * Checks which haptic engine the factory picks for a given phone and configuration. Each row of a
 * table describes a device, an optional config file, a model name and the expected result. The
 * fixture puts the config and model in place, the test creates the feedback, and the concrete
 * types, the helper's recorded calls and the log show what was chosen. Two separate tests cover
 * the logged trust verdict and a helper class that is absent.
 */
#include "device/haptics/android_feedback_factory.h"

#include <gtest/gtest.h>

#include <fstream>

#include "device/haptics/android_feedback.h"
#include "device/haptics/no_feedback.h"
#include "device/haptics/shape_builder_amplitude.h"
#include "device/haptics/shape_builder_off_on_intervals.h"
#include "device/haptics/shape_builder_short_buzz.h"
#include "engine/prefs/scoped_data_folder.h"
#include "engine/runtime/system_info.h"
#include "foundation/logger_factory.h"
#include "haptic_device_fixture.h"

namespace device {
namespace {

using namespace Calmorren::HapticFeedback;
using Device = platform::DesktopHapticHelper::Device;

// The expected outcome: None means a NoFeedback object, and the others each stand for one shape
// builder class inside AndroidFeedback.
enum class Engine { None, Amplitude, OnOff, ShortBuzz };

struct Decision {
  const char* name;
  Device device;
  const char* config;  // the built-in config asset's text; null for none
  std::string model;
  Engine engine;
  // Also fixes how many shapes are registered on creation: none with native UI haptics, five
  // without. Not checked when the engine is None.
  bool nativeUi;
  const char* builderLine;  // null: none expected
};

// The model list overrides the manufacturer list: "Acme One" is trusted although Acme is excluded,
// while "Acme Two" is not. A fallback of 2 selects None, as the rows below show.
constexpr const char* kExcludedNoneFallback =
    R"({"excluded_manufacturers": ["Acme"], "trusted_devices": ["Acme One"], "fallback": 2})";

void WriteConfig(const std::filesystem::path& assets, const char* text) {
  std::filesystem::create_directories(assets / "Resources");
  // The temporary stream is closed at the end of this statement, so the file is complete before
  // the factory reads it.
  std::ofstream(assets / "Resources" / "HapticFeedbackConfig.json") << text;
}

class FactoryDecisions : public ::testing::TestWithParam<Decision> {
 protected:
  // The config and the model must be set before the test body calls Create. With a null config no
  // file is written, and the factory works from its defaults.
  void SetUp() override {
    const Decision& d = GetParam();
    if (d.config) WriteConfig(assets_.path(), d.config);
    engine::SystemInfo::SetDeviceModel(d.model);
  }
  // The model is global state that outlives the fixture, so it is put back for the tests that
  // follow.
  void TearDown() override { engine::SystemInfo::SetDeviceModel("Desktop"); }

  engine::LogCapture log_;
  engine::testing::ScopedAssetsFolder assets_;
  Calmorren::Logging::LoggerFactory loggers_;
};

TEST_P(FactoryDecisions, PickTheEngineTheDeviceCanPlay) {
  const Decision& d = GetParam();
  // Must exist before Create, which reaches the phone through the helper this object registers.
  testing::HapticDevice device(d.device);
  const auto feedback =
      AndroidFeedbackFactory::Create(std::make_shared<testing::MemoryHapticProxy>(), testing::VerboseLoggers(loggers_));
  // Counted right after creation, so the number covers only the shapes the factory's own work
  // registered.
  const auto registered = device.helper().CallsOf("registerShape").size();
  if (d.engine == Engine::None) {
    EXPECT_NE(dynamic_cast<NoFeedback*>(feedback.get()), nullptr);
    EXPECT_EQ(registered, 0u);
  } else {
    const auto* android = dynamic_cast<AndroidFeedback*>(feedback.get());
    ASSERT_NE(android, nullptr);
    // Taken as a pointer because dynamic_cast on a pointer gives null on a mismatch, where a
    // reference would throw.
    const BaseShapeBuilder* builder = &android->builder();
    switch (d.engine) {
      case Engine::Amplitude: EXPECT_NE(dynamic_cast<const ShapeBuilderAmplitude*>(builder), nullptr); break;
      case Engine::OnOff: EXPECT_NE(dynamic_cast<const ShapeBuilderOffOnIntervals*>(builder), nullptr); break;
      case Engine::ShortBuzz: EXPECT_NE(dynamic_cast<const ShapeBuilderShortBuzz*>(builder), nullptr); break;
      case Engine::None: break;
    }
    EXPECT_EQ(feedback->IsHapticUiSupported(), d.nativeUi);
    // The fallback UI haptics register five shapes at once.
    EXPECT_EQ(registered, d.nativeUi ? 0u : 5u);
    EXPECT_TRUE(log_.Contains(d.nativeUi ? "[KVRSDK][Haptic] Using UI haptics" : "Using UI haptics fallback"));
  }
  if (d.builderLine) EXPECT_TRUE(log_.Contains(d.builderLine)) << d.builderLine;
  // The helper object is made once.
  EXPECT_EQ(device.helper().CallsOf("newInstance").size(), 1u);
}

// The device fields are vibrator, amplitude control, manufacturer and API level. Native UI haptics
// need API 30: the same trusted phone gets them at 30 but not at 29. Without amplitude the
// fallback setting decides: On-Off when unset, short buzz for 1, NoFeedback for 2. An untrusted
// phone that does have amplitude ignores a fallback of 2 and still gets On-Off.
INSTANTIATE_TEST_SUITE_P(
    Devices, FactoryDecisions,
    ::testing::Values(
        Decision{"NoVibrator",
                 {false, true, "Google", 34},
                 nullptr,
                 "Pixel",
                 Engine::None,
                 false,
                 "There is no support haptic feedback"},
        Decision{"NoAmplitudeAndFallbackNone",
                 {true, false, "Google", 34},
                 R"({"fallback": 2})",
                 "Pixel",
                 Engine::None,
                 false,
                 "Amplitude is not supported, and fallback was set to None. So: NoFeedback"},
        Decision{"ExcludedUntrustedWithAmplitudeAndFallbackNone",
                 {true, true, "Acme", 34},
                 kExcludedNoneFallback,
                 "Acme Two",
                 Engine::OnOff,
                 false,
                 "Using vibration without amplitude (default fallback)"},
        Decision{"ExcludedButTrustedModel",
                 {true, true, "Acme", 30},
                 kExcludedNoneFallback,
                 "Acme One",
                 Engine::Amplitude,
                 true,
                 "Using vibration with amplitude"},
        Decision{"TrustedAtApi29",
                 {true, true, "Google", 29},
                 nullptr,
                 "Pixel",
                 Engine::Amplitude,
                 false,
                 "Using vibration with amplitude"},
        Decision{"TrustedAtApi30", {true, true, "Google", 30}, nullptr, "Pixel", Engine::Amplitude, true, nullptr},
        Decision{"NoAmplitudeOnOffByDefault",
                 {true, false, "Google", 34},
                 nullptr,
                 "Pixel",
                 Engine::OnOff,
                 false,
                 "Using On-Off simulation as fallback"},
        Decision{"NoAmplitudeShortBuzz",
                 {true, false, "Google", 34},
                 R"({"fallback": 1})",
                 "Pixel",
                 Engine::ShortBuzz,
                 false,
                 "Using short buzz as fallback"},
        // Manufacturer names compare exactly: "acme" is not "Acme".
        Decision{"ManufacturerCaseMatters",
                 {true, true, "acme", 34},
                 kExcludedNoneFallback,
                 "Acme Two",
                 Engine::Amplitude,
                 true,
                 "Device is trusted"}),
    [](const auto& info) { return std::string(info.param.name); });

// The phone is fully capable, but its maker is excluded and its model isn't on the trusted list,
// so both checks must log a refusal. The feedback itself isn't needed, only the lines written
// while creating it.
TEST(AndroidFeedbackFactory, TrustedDevicesLogTheirVerdict) {
  engine::LogCapture log;
  engine::testing::ScopedAssetsFolder assets;
  WriteConfig(assets.path(), kExcludedNoneFallback);
  Calmorren::Logging::LoggerFactory loggers;
  testing::HapticDevice device(Device{true, true, "Acme", 34});
  engine::SystemInfo::SetDeviceModel("Acme Two");
  AndroidFeedbackFactory::Create(std::make_shared<testing::MemoryHapticProxy>(), testing::VerboseLoggers(loggers));
  // Restored by hand, since this test has no fixture to do it.
  engine::SystemInfo::SetDeviceModel("Desktop");
  EXPECT_TRUE(log.Contains("Manufacturer: Acme, device: Acme Two"));
  EXPECT_TRUE(log.Contains("Manufacturer is not valid"));
  EXPECT_TRUE(log.Contains("Device is not trusted"));
}

TEST(AndroidFeedbackFactory, AMissingHelperClassIsAJavaError) {
  // Replaces the helper class with null. The factory must let the Java exception out rather than
  // quietly return NoFeedback, which is meant for phones that can't vibrate.
  engine::android::JavaClassRegistry::Default().Replace(platform::DesktopHapticHelper::kClassName, nullptr);
  Calmorren::Logging::LoggerFactory loggers;
  EXPECT_THROW(
      AndroidFeedbackFactory::Create(std::make_shared<testing::MemoryHapticProxy>(), testing::VerboseLoggers(loggers)),
      engine::android::JavaException);
}

}  // namespace
}  // namespace device

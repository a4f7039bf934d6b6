/*
 * Checks haptics as the host game wires them up: the composer builds the engine over a record kept
 * in a JSON file, and the tests look at the file, the log and the calls that reach the device.
 * Further tests take single parts: the proxy over the file's data source, the proxy record kept in
 * the player preferences, and the scene component that forwards to an engine. The data folder
 * belongs to the fixture, so a test that needs a stored state writes the file before it composes.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "device/haptics/haptic_feedback_composer.h"
#include "device/haptics/haptic_feedback_source.h"
#include "device/haptics/host_haptic_feedback_proxy.h"
#include "device/haptics/internal_haptic_feedback_proxy.h"
#include "engine/prefs/player_prefs.h"
#include "engine/prefs/scoped_data_folder.h"
#include "engine/runtime/game_object.h"
#include "engine/runtime/player_loop.h"
#include "foundation/persistent_data_source.h"
#include "haptic_device_fixture.h"

namespace device {
namespace {

using namespace Calmorren::Host::HapticFeedback;
using Calmorren::HapticFeedback::HapticType;

class HostHaptics : public ::testing::Test {
 protected:
  std::filesystem::path File() const { return data_.path() / "HapticFeedback" / "HapticFeedbackData.json"; }
  // Creates the folder first, because opening an output stream does not create missing
  // directories. The stream is a temporary, so the text is flushed and closed when the statement
  // ends and the composer can read it.
  void WriteFile(const std::string& text) const {
    std::filesystem::create_directories(File().parent_path());
    std::ofstream(File()) << text;
  }
  // A missing file reads as an empty string, so comparisons with the expected JSON fail plainly
  // instead of throwing.
  std::string ReadFile() const {
    std::ifstream in(File());
    return {std::istreambuf_iterator<char>(in), {}};
  }
  HapticFeedbackComposer Compose() { return HapticFeedbackComposer(testing::VerboseLoggers(loggers_)); }

  engine::LogCapture log_;
  engine::testing::ScopedDataFolder data_;
  engine::testing::ScopedAssetsFolder assets_;
  Calmorren::Logging::LoggerFactory loggers_;
  testing::HapticDevice device_;
};

TEST_F(HostHaptics, FirstRunIsOnAndTheFirstSetWritesTheFile) {
  const auto composer = Compose();
  const auto& feedback = composer.HapticFeedback();
  EXPECT_TRUE(feedback->HapticFeedbackEnabled());
  // Reading the default leaves the disk alone; the file appears with the first change. The text is
  // compared exactly, including the two-space indent and the absent final newline.
  EXPECT_FALSE(std::filesystem::exists(File()));
  feedback->SetHapticFeedbackEnabled(false);
  EXPECT_EQ(ReadFile(), "{\n  \"haptic_feedback_enabled\": false\n}");
  // A file that does not exist yet is a normal first run and must not be reported as a load error.
  EXPECT_FALSE(log_.Contains("Failed to load"));
}

TEST_F(HostHaptics, AStoredOffSwitchSilencesTheEngineUntilSwitchedOn) {
  WriteFile(R"({"haptic_feedback_enabled": false})");
  const auto composer = Compose();
  const auto& feedback = composer.HapticFeedback();
  // Drops whatever the engine sent to the device while it was being built, so the record holds
  // only what the test triggers.
  device_.helper().ClearCalls();
  feedback->Trigger(HapticType::ImpactLight);
  EXPECT_TRUE(device_.helper().CallsOf("trigger").empty());
  feedback->SetHapticFeedbackEnabled(true);
  feedback->Trigger(HapticType::ImpactLight);
  EXPECT_EQ(device_.helper().CallsOf("trigger").size(), 1u);
  EXPECT_EQ(ReadFile(), "{\n  \"haptic_feedback_enabled\": true\n}");
}

TEST_F(HostHaptics, AMalformedFileIsReportedAndHapticsAreOn) {
  WriteFile("{not json");
  const auto composer = Compose();
  EXPECT_TRUE(composer.HapticFeedback()->HapticFeedbackEnabled());
  // A file that can't be parsed falls back to the default, which is on, but unlike a missing file
  // it is logged with its error code.
  EXPECT_TRUE(log_.Contains("Failed to load haptic feedback data from storage. Error code: 200"));
}

TEST_F(HostHaptics, TheProxyKeepsOneRecordAndRefusesOtherKinds) {
  auto source = std::make_shared<Calmorren::Data::PersistentDataSource<HostHapticFeedbackData>>(
      HapticFeedbackConstants::HapticFeedbackDataPath, HapticFeedbackConstants::DefaultHapticFeedbackData());
  // The factory is passed on without VerboseLoggers here, so its level lets errors through and the
  // info logger is null.
  HostHapticFeedbackProxy proxy(loggers_, source);
  // Both calls return the same pointer: the proxy hands out one shared record and does not build a
  // new one per call.
  EXPECT_EQ(proxy.GetData(), proxy.GetData());
  EXPECT_NE(proxy.ErrorLogger(), nullptr);
  EXPECT_EQ(proxy.InfoLogger(), nullptr);  // the factory's level is Error
  // A record of another kind is not stored. Afterwards the proxy has no record at all, rather than
  // the earlier one, so a caller of GetData must be ready for null.
  proxy.SetData(std::make_shared<Calmorren::HapticFeedback::Proxy::Internal::InternalHapticFeedbackData>());
  EXPECT_EQ(proxy.GetData(), nullptr);
}

TEST_F(HostHaptics, ThePreferenceProxyReadsAboveZeroAsOn) {
  using Calmorren::HapticFeedback::Proxy::Internal::InternalHapticFeedbackData;
  InternalHapticFeedbackData data;
  // A missing key counts as on, and a stored number counts as on when it is above zero: 5 is on,
  // -3 is off.
  const struct {
    std::optional<int> stored;
    bool on;
  } cases[] = {{std::nullopt, true}, {1, true}, {5, true}, {0, false}, {-3, false}};
  for (const auto& c : cases) {
    // The preferences outlive a pass of the loop, so the key is removed first; otherwise the case
    // without a stored value would read the number of another case.
    engine::PlayerPrefs::DeleteKey(InternalHapticFeedbackData::HapticFeedbackEnabledPrefsKey);
    if (c.stored) engine::PlayerPrefs::SetInt(InternalHapticFeedbackData::HapticFeedbackEnabledPrefsKey, *c.stored);
    EXPECT_EQ(data.HapticFeedbackEnabled(), c.on) << c.stored.value_or(999);
  }
  data.SetHapticFeedbackEnabled(false);
  // The fallback 7 would show up if the key were missing, so a result of 0 proves that off was
  // really written.
  EXPECT_EQ(engine::PlayerPrefs::GetInt(InternalHapticFeedbackData::HapticFeedbackEnabledPrefsKey, 7), 0);
  EXPECT_TRUE(std::filesystem::exists(engine::PlayerPrefs::FilePath()));
}

TEST_F(HostHaptics, TheSceneSourceForwardsOnlyOnceItHasAnEngine) {
  engine::PlayerLoop loop;
  auto& source = engine::GameObject::Create("Button")->AddComponent<HapticFeedbackSource>();
  // Without an engine the trigger does nothing and building a shape gives null, so a scene object
  // can be used before it is wired up.
  source.TriggerSuccess();
  EXPECT_EQ(source.BuildNewShape(), nullptr);
  const auto composer = Compose();
  source.SetHapticFeedback(composer.HapticFeedback());
  device_.helper().ClearCalls();
  source.TriggerFailure();
  ASSERT_EQ(device_.helper().CallsOf("trigger").size(), 1u);
  // The failure trigger arrives at the device as haptic type number 6.
  EXPECT_EQ(device_.helper().CallsOf("trigger")[0].number, 6);
  EXPECT_NE(source.BuildNewShape(), nullptr);
}

}  // namespace
}  // namespace device

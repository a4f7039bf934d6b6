/*
 * Applies settings records through the service and checks two effects separately: the record
 * written to the data source, and the switches handed to the audio and haptics doubles. The second
 * test swaps in a source with no way to save, which shows that passing the switches on does not
 * depend on the write.
 */
#include "meta/services/app_settings_service.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "app/api/data_constants.h"
#include "foundation/persistent_data_source.h"
#include "meta/doubles/recording_audio.h"
#include "meta/doubles/recording_haptics.h"
#include "meta/economy/economy_fixture.h"

namespace meta::services {
namespace {

class AppSettingsServiceTest : public meta::testing::PersistentFolderTest {
 protected:
  meta::testing::RecordingAudio audio_;
  meta::testing::RecordingHaptics haptics_;
};

TEST_F(AppSettingsServiceTest, SavesTheRecordAndPassesTheSwitchesOn) {
  auto file = std::make_shared<Calmorren::Data::PersistentDataSource<app::AppSettingsData>>(
      app::DataConstants::AppSettingsDataPath, app::DataConstants::DefaultAppSettingsData());
  AppSettingsService service(file, audio_, haptics_);
  service.ApplyAppSettings({/*sound=*/true, /*music=*/false, /*haptics=*/false});
  EXPECT_TRUE(std::filesystem::exists(root_ / "App/SettingsData.json"));
  EXPECT_EQ(file->Load().Result, (app::AppSettingsData{true, false, false}));
  // The pair holds music first and sound second, the reverse of the record: sound on with music
  // off arrives as {false, true}.
  EXPECT_EQ(audio_.switches, (std::pair{false, true}));
  EXPECT_EQ(haptics_.enabled, false);
}

TEST_F(AppSettingsServiceTest, ReadOnlySourceIsNotWrittenButTheSwitchesStillApply) {
  // Has Load and the update event but no Save, so there is nothing a record could be written
  // through.
  class ReadOnly final : public Calmorren::Data::IDataSource<app::AppSettingsData> {
   public:
    UpdatedEvent& Updated() override { return updated; }
    Calmorren::Data::ActionResult<app::AppSettingsData> Load() override { return {app::AppSettingsData{}, 0}; }
    UpdatedEvent updated;
  };
  AppSettingsService service(std::make_shared<ReadOnly>(), audio_, haptics_);
  service.ApplyAppSettings({false, true, true});
  EXPECT_FALSE(std::filesystem::exists(root_ / "App/SettingsData.json"));
  EXPECT_EQ(audio_.switches, (std::pair{true, false}));
  EXPECT_EQ(haptics_.enabled, true);
}

}  // namespace
}  // namespace meta::services

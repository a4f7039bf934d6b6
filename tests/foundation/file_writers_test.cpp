#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "engine/prefs/atomic_file.h"
#include "engine/prefs/faulty_file_system.h"
#include "engine/prefs/player_prefs.h"
#include "engine/prefs/scoped_data_folder.h"
#include "engine/runtime/log.h"
#include "foundation/game_utilities.h"
#include "foundation/persistent_data_source.h"
#include "foundation/player_prefs_host.h"

namespace Calmorren::Data {
namespace {

namespace fs = std::filesystem;

struct AppData {
  int _level = 0;
  GLIMO_JSON_RECORD(AppData, GLIMO_JSON_FIELD(_level))
};

// Every file the game writes goes through the file seam, so fault tests
// reach them all. A writer that bypassed it would write to the real folder
// and be missing from the seam's list.
TEST(FileWritersTest, EveryWriterGoesThroughTheFileSeam) {
  const engine::testing::ScopedDataFolder folder;
  engine::testing::FaultyFileSystem files;
  const engine::LogCapture quiet;
  {
    foundation::PlayerPrefsHost prefs(nullptr);
    prefs.SetInt("i", 1, foundation::PlayerPrefsDiskSavingMode::Immediate);
    prefs.SetFloat("f", 1, foundation::PlayerPrefsDiskSavingMode::Immediate);
    prefs.SetString("s", "x", foundation::PlayerPrefsDiskSavingMode::Immediate);
    prefs.SetBool("b", true, foundation::PlayerPrefsDiskSavingMode::Immediate);
  }
  // The inventory's store.
  engine::PlayerPrefs::SetString("inventory", "{}");
  engine::PlayerPrefs::Save();
  PersistentDataSource<AppData> app_data("App/AppData.json", std::nullopt);
  ASSERT_FALSE(app_data.Save(AppData{3}).IsError());
  const fs::path csv = foundation::CsvSaver::SaveToCsv({{"a"}}, "table.csv");

  std::vector<fs::path> expected{csv};
  // The stores, each with the copy its first save keeps as its previous generation.
  for (const fs::path& store :
       {folder.path() / foundation::PlayerPrefsHost::PathInt, folder.path() / foundation::PlayerPrefsHost::PathFloat,
        folder.path() / foundation::PlayerPrefsHost::PathString, folder.path() / foundation::PlayerPrefsHost::PathBool,
        engine::PlayerPrefs::FilePath(), folder.path() / "App/AppData.json"}) {
    expected.push_back(store);
    expected.push_back(engine::PreviousGenerationOf(store));
  }
  std::vector<fs::path> written = files.renamed_to();
  std::ranges::sort(expected);
  std::ranges::sort(written);
  EXPECT_EQ(written, expected);
  EXPECT_TRUE(fs::is_empty(folder.path()));
}

}  // namespace
}  // namespace Calmorren::Data

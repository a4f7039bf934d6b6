/*
 * Takes a player loop through frames, a pause, a resume, a quit and its own destruction, and reads
 * the preferences file back at these points to see which count has reached the disk.
 */
#include "engine/prefs/player_prefs_saving.h"

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>

#include "engine/prefs/atomic_file.h"
#include "engine/prefs/player_prefs.h"
#include "engine/prefs/scoped_data_folder.h"

namespace engine {
namespace {

// What the preferences file holds under "count", -1 without one.
int OnDisk() {
  if (!std::filesystem::exists(PlayerPrefs::FilePath())) return -1;
  return nlohmann::json::parse(ReadWholeFile(PlayerPrefs::FilePath())).value("count", -1);
}

TEST(PlayerPrefsSavingTest, SavesOnPauseOnQuitAndAfterTheLoop) {
  const testing::ScopedDataFolder folder;
  auto loop = std::make_unique<PlayerLoop>();
  auto saving = std::make_unique<PlayerPrefsSaving>(*loop);
  PlayerPrefs::SetInt("count", 1);
  loop->StepFrames(3, 0.1);
  EXPECT_EQ(OnDisk(), -1) << "frames alone write nothing";
  loop->SetPaused(true);
  EXPECT_EQ(OnDisk(), 1) << "a pause saves";
  PlayerPrefs::SetInt("count", 2);
  loop->SetPaused(false);
  EXPECT_EQ(OnDisk(), 1) << "a resume does not";
  loop->RequestQuit();
  EXPECT_EQ(OnDisk(), 2) << "the quit saves";
  PlayerPrefs::SetInt("count", 3);
  // The loop goes first although the saver was built from it, so the saver's destructor must not
  // need a living loop to write the 3.
  loop.reset();
  saving.reset();
  EXPECT_EQ(OnDisk(), 3) << "what the teardown stored is saved last";
}

}  // namespace
}  // namespace engine

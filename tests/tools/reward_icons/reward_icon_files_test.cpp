/*
 * Compares the reward icon files under the assets root with the bytes RewardIconFiles produces,
 * then loads the same folder's catalog through Addressables and asks the icon provider for five
 * reward types. The first test catches stale or missing files, the second files that the running
 * service cannot find.
 */
#include "reward_icons/reward_icon_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/assets/addressables.h"
#include "engine/runtime/log.h"
#include "engine/runtime/player_loop.h"
#include "foundation/logger_factory.h"
#include "meta/api/rewards_constants.h"
#include "meta/rewards/glimo_reward_icon_provider.h"

namespace glimo::reward_icons {
namespace {

const std::filesystem::path kAssets = GLIMO_ASSETS_ROOT;

TEST(RewardIconFilesTest, TheShippedFilesAreWhatTheToolDraws) {
  engine::PlayerLoop loop;
  const auto style = meta::widgets::LobbyStyle::Load();
  ASSERT_TRUE(style.has_value());
  for (const auto& [path, bytes] : RewardIconFiles(*style)) {
    SCOPED_TRACE(path);
    std::ifstream file(kAssets / path, std::ios::binary);
    // A missing file ends the test, while a stale one is reported and the loop goes on.
    ASSERT_TRUE(file) << "missing; run glimo_reward_icons";
    const std::vector<std::uint8_t> shipped{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    // Comparing inside EXPECT_TRUE keeps the file's bytes out of the failure message.
    EXPECT_TRUE(shipped == bytes) << "out of date; run glimo_reward_icons";
  }
}

TEST(RewardIconFilesTest, TheRewardsServiceFindsAnIconForEveryRewardThatHasOne) {
  // Declared before the loop so that errors logged during its setup count too.
  engine::LogCapture log;
  engine::PlayerLoop loop;
  auto& addressables = loop.Service<engine::Addressables>();
  addressables.set_root(kAssets);
  ASSERT_TRUE(addressables.LoadCatalog(kAssets / kFolder / "catalog.json"));
  Calmorren::Logging::LoggerFactory loggers;
  meta::GlimoRewardIconProvider icons(addressables, loggers);
  icons.Initialize();
  // Loading gets ten frames to finish before the first icon is requested.
  for (int frame = 0; frame < 10; ++frame) loop.StepFrame(1.0 / 60);
  using meta::RewardsConstants;
  for (const char* type : {RewardsConstants::Coins, RewardsConstants::Lives, RewardsConstants::Undo,
                           RewardsConstants::Shuffle, RewardsConstants::ExtraFlask}) {
    SCOPED_TRACE(type);
    const auto icon = icons.GetIcon(type);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->texture()->width(), 128);
  }
  EXPECT_EQ(log.Count(engine::LogType::Error), 0u);
}

}  // namespace
}  // namespace glimo::reward_icons

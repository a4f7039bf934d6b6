/*
 * Sets up an addressables instance over the level folder and turns a level without a record into
 * an exception.
 */
#include "app/sandbox/built_in_level_catalogue.h"

#include <stdexcept>
#include <string>

#include "level/level_asset_locator.h"
#include "puzzle/presenter/gameplay_prefab_handles.h"

namespace sandbox {

BuiltInLevelCatalogue::BuiltInLevelCatalogue(engine::PlayerLoop& loop, const BuiltInLevels& levels)
    : addressables_(loop), catalogue_(addressables_, std::make_shared<NoProgression>(), puzzle::ShippedLevelValidator()) {
  // The root is the folder's parent: for assets/Levels it is assets, and Levels becomes the
  // locator's folder name. Both steps come before Initialize, which works through these
  // addressables.
  const auto root = levels.Folder().parent_path();
  addressables_.set_root(root);
  addressables_.AddResourceLocator(level::LevelAssetLocator(root, levels.Folder().filename().string()));
  catalogue_.Initialize();
}

Game::Configs::LevelConfig BuiltInLevelCatalogue::Load(int number) {
  auto config = catalogue_.GetLevelConfigForLevel(number);
  if (!config) throw std::runtime_error("level " + std::to_string(number) + " has no playable record");
  return std::move(*config);
}

}  // namespace sandbox

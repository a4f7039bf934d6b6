#pragma once

#include <memory>
#include <optional>

#include "analytics/game/level_reached_analytics_config.h"
#include "app/api/coins_config.h"
#include "app/api/coins_for_wins_config.h"
#include "app/api/game_end_flow.h"
#include "app/api/level_chests_config.h"
#include "app/api/lives_config.h"
#include "app/api/mechanics.h"
#include "app/api/menu_sequences_config.h"
#include "app/api/portrait_sprites.h"
#include "app/api/power_ups_config.h"
#include "app/api/scriptable_object_overridable_data_source.h"
#include "app/api/settings_config.h"
#include "app/api/tutorial_config.h"

namespace app {

template <class T>
using Holder = std::shared_ptr<ScriptableObjectOverridableDataSource<T>>;
template <class T>
using PlainHolder = std::shared_ptr<Calmorren::Data::ScriptableObjectDataSource<T>>;

// The game's configuration assets (the colour plate is the puzzle's own
// asset, "Puzzle/ColorsPlateConfig"), one built-in text asset each under
// "Configs/" named after the holder.
struct ConfigsHolderScriptableObject {
  // Always the asset's own record; none when the asset is missing.
  std::optional<analytics::LevelReachedAnalyticsConfig> LevelReachedAnalyticsConfig;
  Holder<app::SettingsConfig> SettingsConfig;
  Holder<app::TutorialConfig> TutorialConfig;
  Holder<GameEndFlow> GameEndFlowConfig;
  Holder<Mechanics> MechanicsConfig;
  PlainHolder<PortraitSprites> PortraitSpritesScriptableObject;
  PlainHolder<MenuSequencesConfig> MenuSequencesConfigScriptableObject;
  Holder<LivesConfig> LivesConfigScriptableObject;
  Holder<app::CoinsForWinsConfig> CoinsForWinsConfig;
  Holder<LevelChestsConfig> LevelChestsConfigScriptableObject;
  Holder<PowerUpsConfig> PowerUpsConfigScriptableObject;
  Holder<CoinsConfig> CoinsConfigScriptableObject;

  // Every asset; one missing or malformed is logged and holds no record.
  static ConfigsHolderScriptableObject LoadBuiltIn();
};

}  // namespace app

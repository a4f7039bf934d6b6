/*
 * Passes one registry to each configuration's registrar in turn, so a new remote record needs its
 * own call here as well as its include.
 */
#include "app/remote_config_registrars.h"

#include "app/api/coins_config.h"
#include "app/api/coins_for_wins_config.h"
#include "app/api/game_end_flow.h"
#include "app/api/level_chests_config.h"
#include "app/api/lives_config.h"
#include "app/api/mechanics.h"
#include "app/api/score_and_combo_config.h"
#include "app/api/settings_config.h"
#include "app/api/tutorial_config.h"
#include "meta/api/chapter_set_config.h"

namespace app {

void RegisterGameRemoteConfigs(Calmorren::RemoteConfig::RemoteConfigRegistry& registry) {
  LevelChestsConfigRegistrar::RegisterRemoteConfig(registry);
  CoinsConfigRegistrar::RegisterRemoteConfig(registry);
  CoinsForWinsConfigRegistrar::RegisterRemoteConfig(registry);
  GameEndFlowRegistrar::RegisterRemoteConfig(registry);
  LivesConfigRegistrar::RegisterRemoteConfig(registry);
  MechanicsRegistrar::RegisterRemoteConfig(registry);
  ScoreAndComboConfigRegistrar::RegisterRemoteConfig(registry);
  SettingsConfigRegistrar::RegisterRemoteConfig(registry);
  TutorialConfigRegistrar::RegisterRemoteConfig(registry);
  // GameDataInstaller reads this record through a remote source that has no local fallback, so
  // without this binding nothing on the app's side would stand in for it.
  meta::ChapterSetConfigRegistrar::RegisterRemoteConfig(registry);
}

}  // namespace app

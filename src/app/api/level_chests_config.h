#pragma once

#include <vector>

#include "app/api/glimo_reward_config.h"
#include "backend/api/remote_config_registry.h"
#include "foundation/json_codec.h"

namespace app {

struct RewardByMilestonesConfig {
  std::vector<int> levelsMilestones;
  GlimoRewardConfig reward;
  bool operator==(const RewardByMilestonesConfig&) const = default;
  GLIMO_JSON_RECORD(RewardByMilestonesConfig, GLIMO_JSON_NAMED(levelsMilestones, "levels_milestones"),
                    GLIMO_JSON_VERBATIM(reward))
};

struct RewardByIterationConfig {
  int levelsIterations = 0;
  GlimoRewardConfig reward;
  bool operator==(const RewardByIterationConfig&) const = default;
  GLIMO_JSON_RECORD(RewardByIterationConfig, GLIMO_JSON_NAMED(levelsIterations, "levels_iterations"),
                    GLIMO_JSON_VERBATIM(reward))
};

struct LevelChestsConfig {
  bool enable = false;
  std::vector<RewardByMilestonesConfig> chests;
  RewardByIterationConfig chestForAllNextLevels;
  bool operator==(const LevelChestsConfig&) const = default;
  GLIMO_JSON_RECORD(LevelChestsConfig, GLIMO_JSON_VERBATIM(enable), GLIMO_JSON_VERBATIM(chests),
                    GLIMO_JSON_NAMED(chestForAllNextLevels, "chest_for_all_next_levels"))
};

struct LevelChestsConfigRegistrar {
  static void RegisterRemoteConfig(Calmorren::RemoteConfig::RemoteConfigRegistry& registry) {
    registry.Register<LevelChestsConfig>("configs.level_chests_config");
  }
};

}  // namespace app

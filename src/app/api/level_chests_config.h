/*
 * Sets out which levels give chests, in two parts: chests tied to listed milestone levels, and one
 * repeating chest for the levels after them. The top record first checks the one rule that spans
 * its fields, that enabled chests need a milestone, and then lets each part check itself under the
 * same key prefix. No check returns early, so one pass can report several problems.
 */
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "app/api/glimo_reward_config.h"
#include "backend/api/remote_config_registry.h"
#include "foundation/json_codec.h"
#include "foundation/validation_result.h"

namespace app {

struct RewardByMilestonesConfig {
  std::vector<int> levelsMilestones;
  GlimoRewardConfig reward;
  bool operator==(const RewardByMilestonesConfig&) const = default;
  void Validate(Calmorren::Validation::ValidationResult& result) const {
    using namespace Calmorren::Validation;
    // The index becomes part of the reported name: for the milestones 10, 0 the error is filed
    // under levels_milestones[1].
    for (std::size_t i = 0; i < levelsMilestones.size(); ++i)
      ValidateAtLeast(result, "levels_milestones[" + std::to_string(i) + "]", levelsMilestones[i], 1);
    ValidateMember(result, "reward", reward);
  }
  GLIMO_JSON_RECORD(RewardByMilestonesConfig, GLIMO_JSON_NAMED(levelsMilestones, "levels_milestones"),
                    GLIMO_JSON_VERBATIM(reward))
};

struct RewardByIterationConfig {
  // The default of 0 does not pass the check below, so a valid config has to set this.
  int levelsIterations = 0;
  GlimoRewardConfig reward;
  bool operator==(const RewardByIterationConfig&) const = default;
  // Ranges of 0 levels past the milestones would never end.
  void Validate(Calmorren::Validation::ValidationResult& result) const {
    Calmorren::Validation::ValidateAtLeast(result, "levels_iterations", levelsIterations, 1);
    Calmorren::Validation::ValidateMember(result, "reward", reward);
  }
  GLIMO_JSON_RECORD(RewardByIterationConfig, GLIMO_JSON_NAMED(levelsIterations, "levels_iterations"),
                    GLIMO_JSON_VERBATIM(reward))
};

struct LevelChestsConfig {
  static constexpr const char* kRemoteKey = "configs.level_chests_config";

  bool enable = false;
  std::vector<RewardByMilestonesConfig> chests;
  RewardByIterationConfig chestForAllNextLevels;
  bool operator==(const LevelChestsConfig&) const = default;
  // The chest ranges are laid out from the milestones: enabled chests need one.
  void Validate(Calmorren::Validation::ValidationResult& result) const {
    using namespace Calmorren::Validation;
    const ScopedPrefix key(result, kRemoteKey);
    // Looks inside each chest, because a non-empty chest list is not enough: two chests with empty
    // milestone lists give false, and adding level 10 to either gives true. With no chests at all
    // the result is false too.
    const bool anyMilestone =
        std::ranges::any_of(chests, [](const auto& chest) { return !chest.levelsMilestones.empty(); });
    if (enable && !anyMilestone) result.AddError("chests lists no milestone while enabled");
    ValidateEach(result, "chests", chests);
    // Runs whether or not chests are enabled, so a disabled config also needs levels_iterations of
    // at least 1.
    ValidateMember(result, "chest_for_all_next_levels", chestForAllNextLevels);
  }
  GLIMO_JSON_RECORD(LevelChestsConfig, GLIMO_JSON_VERBATIM(enable), GLIMO_JSON_VERBATIM(chests),
                    GLIMO_JSON_NAMED(chestForAllNextLevels, "chest_for_all_next_levels"))
};

struct LevelChestsConfigRegistrar {
  static void RegisterRemoteConfig(Calmorren::RemoteConfig::RemoteConfigRegistry& registry) {
    registry.Register<LevelChestsConfig>(LevelChestsConfig::kRemoteKey);
  }
};

}  // namespace app

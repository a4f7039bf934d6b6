/*
 * Configures what follows the end of a level: which steps a loss goes through, a reward multiplier
 * and a paid revive offer. The top record nests the other two and checks everything from its own
 * method, under a prefix for the remote key. The nested records check only their own numbers. The
 * registrar enters the top record alone, as the other two travel inside it.
 */
#pragma once

#include <limits>

#include "backend/api/remote_config_registry.h"
#include "foundation/json_codec.h"
#include "foundation/validation_result.h"

namespace app {

// GameEndFlow::Validate takes Both and Prompt as the ends of the valid range, so a value added
// after Prompt also needs that upper bound moved.
enum class LoseFlowStepConfig { Both = 0, Continue = 1, Prompt = 2 };

struct RewardMultiplier {
  bool enabled = false;
  float multiplierValue = 0;
  int multiplierFromLevel = 0;
  // Compares the float exactly, so two records that differ only by rounding count as different.
  bool operator==(const RewardMultiplier&) const = default;
  void Validate(Calmorren::Validation::ValidationResult& result) const {
    using namespace Calmorren::Validation;
    // The largest finite float as the upper bound leaves 0 as the only practical limit, while
    // positive infinity still falls outside.
    ValidateInRange(result, "multiplier_value", multiplierValue, 0.0f, std::numeric_limits<float>::max());
    ValidateAtLeast(result, "multiplier_from_level", multiplierFromLevel, 0);
  }
  GLIMO_JSON_RECORD(RewardMultiplier, GLIMO_JSON_VERBATIM(enabled),
                    GLIMO_JSON_NAMED(multiplierValue, "multiplier_value"),
                    GLIMO_JSON_NAMED(multiplierFromLevel, "multiplier_from_level"))
};

// The revive offer: moves granted and its price, growing per revive.
struct PlayOn {
  int moves = 0;
  int rowsCleared = 0;
  int priceCoins = 0;
  float priceMultiplier = 0;
  bool operator==(const PlayOn&) const = default;
  void Validate(Calmorren::Validation::ValidationResult& result) const {
    using namespace Calmorren::Validation;
    ValidateAtLeast(result, "moves", moves, 0);
    ValidateAtLeast(result, "rows_cleared", rowsCleared, 0);
    ValidateAtLeast(result, "price_coins", priceCoins, 0);
    ValidateInRange(result, "price_multiplier", priceMultiplier, 0.0f, std::numeric_limits<float>::max());
  }
  GLIMO_JSON_RECORD(PlayOn, GLIMO_JSON_VERBATIM(moves), GLIMO_JSON_NAMED(rowsCleared, "rows_cleared"),
                    GLIMO_JSON_NAMED(priceCoins, "price_coins"), GLIMO_JSON_NAMED(priceMultiplier, "price_multiplier"))
};

struct GameEndFlow {
  static constexpr const char* kRemoteKey = "game_end_flow";

  LoseFlowStepConfig loseFlowSteps = LoseFlowStepConfig::Both;
  bool enableTryAgain = false;
  RewardMultiplier rewardMultiplier;
  PlayOn playOn;
  bool operator==(const GameEndFlow&) const = default;
  void Validate(Calmorren::Validation::ValidationResult& result) const {
    using namespace Calmorren::Validation;
    // Opened first and kept to the end of the method, so it is still in place while the nested
    // records are checked.
    const ScopedPrefix key(result, kRemoteKey);
    // An enum class variable can hold any int, not just the named values, so a stored 3 is
    // possible and is reported here as outside 0..2.
    ValidateInRange(result, "lose_flow_steps", static_cast<int>(loseFlowSteps), static_cast<int>(LoseFlowStepConfig::Both),
                    static_cast<int>(LoseFlowStepConfig::Prompt));
    ValidateMember(result, "reward_multiplier", rewardMultiplier);
    ValidateMember(result, "play_on", playOn);
  }
  GLIMO_JSON_RECORD(GameEndFlow, GLIMO_JSON_NAMED(loseFlowSteps, "lose_flow_steps"),
                    GLIMO_JSON_NAMED(enableTryAgain, "enable_try_again"),
                    GLIMO_JSON_NAMED(rewardMultiplier, "reward_multiplier"), GLIMO_JSON_NAMED(playOn, "play_on"))
};

struct GameEndFlowRegistrar {
  static void RegisterRemoteConfig(Calmorren::RemoteConfig::RemoteConfigRegistry& registry) {
    registry.Register<GameEndFlow>(GameEndFlow::kRemoteKey);
  }
};

}  // namespace app

#pragma once

#include "backend/api/remote_config_registry.h"
#include "foundation/json_codec.h"
#include "foundation/validation_result.h"
#include "meta/api/glimo_reward_config.h"

namespace app {

struct LivesConfig {
  static constexpr const char* kRemoteKey = "lives";

  int maxLives = 0;
  // Seconds.
  int onboardingInfiniteLivesDuration = 0;
  int priceCoins = 0;
  // Seconds per regenerated life.
  int regenerationTime = 0;
  bool enableRewardedPurchase = false;
  int amountForRewarded = 0;
  bool operator==(const LivesConfig&) const = default;
  // A period of 0 would regenerate a life on every tick. Lives are held up
  // to max(5, max_lives) and granted in reward amounts: bounded as those,
  // a count plus a grant stays far inside an int.
  void Validate(Calmorren::Validation::ValidationResult& result) const {
    using namespace Calmorren::Validation;
    const ScopedPrefix key(result, kRemoteKey);
    ValidateInRange(result, "max_lives", maxLives, 1, meta::kMaxRewardQuantity);
    ValidateAtLeast(result, "onboarding_infinite_lives_duration", onboardingInfiniteLivesDuration, 0);
    ValidateAtLeast(result, "price_coins", priceCoins, 0);
    ValidateAtLeast(result, "regeneration_time", regenerationTime, 1);
    ValidateInRange(result, "amount_for_rewarded", amountForRewarded, 0, meta::kMaxRewardQuantity);
  }
  GLIMO_JSON_RECORD(LivesConfig, GLIMO_JSON_NAMED(maxLives, "max_lives"),
                    GLIMO_JSON_NAMED(onboardingInfiniteLivesDuration, "onboarding_infinite_lives_duration"),
                    GLIMO_JSON_NAMED(priceCoins, "price_coins"),
                    GLIMO_JSON_NAMED(regenerationTime, "regeneration_time"),
                    GLIMO_JSON_NAMED(enableRewardedPurchase, "enable_rewarded_purchase"),
                    GLIMO_JSON_NAMED(amountForRewarded, "amount_for_rewarded"))
};

struct LivesConfigRegistrar {
  static void RegisterRemoteConfig(Calmorren::RemoteConfig::RemoteConfigRegistry& registry) {
    registry.Register<LivesConfig>(LivesConfig::kRemoteKey);
  }
};

}  // namespace app

#pragma once

#include "backend/api/remote_config_registry.h"
#include "foundation/json_codec.h"

namespace app {

struct LivesConfig {
  int maxLives = 0;
  // Seconds.
  int onboardingInfiniteLivesDuration = 0;
  int priceCoins = 0;
  // Seconds per regenerated life.
  int regenerationTime = 0;
  bool enableRewardedPurchase = false;
  int amountForRewarded = 0;
  bool operator==(const LivesConfig&) const = default;
  GLIMO_JSON_RECORD(LivesConfig, GLIMO_JSON_NAMED(maxLives, "max_lives"),
                    GLIMO_JSON_NAMED(onboardingInfiniteLivesDuration, "onboarding_infinite_lives_duration"),
                    GLIMO_JSON_NAMED(priceCoins, "price_coins"),
                    GLIMO_JSON_NAMED(regenerationTime, "regeneration_time"),
                    GLIMO_JSON_NAMED(enableRewardedPurchase, "enable_rewarded_purchase"),
                    GLIMO_JSON_NAMED(amountForRewarded, "amount_for_rewarded"))
};

struct LivesConfigRegistrar {
  static void RegisterRemoteConfig(Calmorren::RemoteConfig::RemoteConfigRegistry& registry) {
    registry.Register<LivesConfig>("lives");
  }
};

}  // namespace app

#pragma once

#include <vector>

#include "ads/api/interstitial_placement.h"
#include "ads/api/rewarded_video_placement.h"

namespace ads::Placements {

// Opens a locked colour-order slot.
inline const RewardedVideoPlacement RewardedAdditiveOrderSlot{"rewarded_additive_order_slot"};
// Unlocks an ad-locked bottle.
inline const RewardedVideoPlacement RewardedExtraFlasks{"rewarded_extra_flasks"};
// Refills lives from the lives inventory.
inline const RewardedVideoPlacement RewardedLives{"rewarded_lives"};
// Adds the bonus coins on the win screen.
inline const RewardedVideoPlacement RewardedGameEndMultiplier{"rewarded_game_end_multiplier"};
// Between a won level and the lobby.
inline const InterstitialPlacement InterstitialGameEndWin{"game_end_win"};
// Between a level left unwon and the lobby.
inline const InterstitialPlacement InterstitialGameEndLose{"game_end_lose"};
// Testing: the pacing rules always let it pass.
inline const InterstitialPlacement InterstitialAlwaysShow{"debug_always_show"};
inline const RewardedVideoPlacement RewardedVideoAlwaysShow{"debug_always_show"};

// Every placement of a format, as the debug screen offers them; each call
// returns the same list.
inline const std::vector<InterstitialPlacement>& GetAllInterstitialPlacements() {
  static const std::vector<InterstitialPlacement> kAll{InterstitialGameEndWin, InterstitialGameEndLose,
                                                       InterstitialAlwaysShow};
  return kAll;
}
inline const std::vector<RewardedVideoPlacement>& GetAllRewardedVideoPlacements() {
  static const std::vector<RewardedVideoPlacement> kAll{RewardedLives, RewardedGameEndMultiplier, RewardedExtraFlasks,
                                                        RewardedAdditiveOrderSlot, RewardedVideoAlwaysShow};
  return kAll;
}

}  // namespace ads::Placements

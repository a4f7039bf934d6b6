#pragma once

#include "ads/api/rewarded_video_placement.h"

namespace ads::Placements {

// Opens a locked colour-order slot.
inline const RewardedVideoPlacement RewardedAdditiveOrderSlot{"rewarded_additive_order_slot"};
// Unlocks an ad-locked bottle.
inline const RewardedVideoPlacement RewardedExtraFlasks{"rewarded_extra_flasks"};

}  // namespace ads::Placements

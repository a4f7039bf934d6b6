#pragma once

#include <string>

#include "ads/api/ads_config.h"

namespace ads {

// min(period + increment × (retryCount − 1), max); the maximum when the
// sum is not a number.
float CalculateRetryRequestTimeout(float period, float increment, float max, int retryCount);

// The delay before retry `retryCount` (1 for the first) of slot `adSlot`:
// the slot's own refresh settings, the interstitial map's first, else the
// record's global ones.
float GetRetryRequestTimeout(const AdsConfig& config, int retryCount, const std::string& adSlot);

}  // namespace ads

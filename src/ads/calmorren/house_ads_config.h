#pragma once

#include "ads/api/ads_config.h"

namespace ads {

// The house-ad record of `config`, or null.
inline const CalmorrenAdsConfig* HouseAdsConfig(const AdsConfig& config) {
  return config.CalmorrenAds ? &*config.CalmorrenAds : nullptr;
}

// The record lists at least one creative.
inline bool HasCreatives(const CalmorrenAdsConfig* config) {
  return config != nullptr && config->Interstitials && config->Interstitials->Creatives &&
         !config->Interstitials->Creatives->empty();
}

}  // namespace ads

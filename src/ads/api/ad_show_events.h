#pragma once

#include <string>
#include <vector>

#include "ads/api/ad_info.h"

namespace ads {

// Raised just before a full-screen ad shows, once its ad unit is loaded.
struct AdWillBeShownEventArgs {
  std::string Placement;
};

// Raised when the show of a full-screen ad has finished, and for each banner
// load (without a placement).
struct AdWasShownEventArgs {
  std::string Placement;
  // The ads shown during that show (an interstitial pair shows two), with
  // their networks and revenues; the banner's one ad.
  std::vector<AdInfo> Ads;
};

}  // namespace ads

#pragma once

#include <string>
#include <vector>

namespace ads {

// Raised just before a full-screen ad shows, once its ad unit is loaded.
struct AdWillBeShownEventArgs {
  std::string Placement;
};

// Raised when the show of a full-screen ad has finished, and for each banner
// load (without a placement).
struct AdWasShownEventArgs {
  std::string Placement;
  // The ad units shown during that show (a waterfall may show several).
  std::vector<std::string> Ads;
};

}  // namespace ads

#pragma once

#include <string>

namespace ads {

// A named place in the game where an interstitial may be shown.
struct InterstitialPlacement {
  std::string Name;
  bool operator==(const InterstitialPlacement&) const = default;
};

}  // namespace ads

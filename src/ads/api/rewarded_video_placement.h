#pragma once

#include <string>

namespace ads {

// A named place in the game where a rewarded video may be offered.
struct RewardedVideoPlacement {
  std::string Name;
  bool operator==(const RewardedVideoPlacement&) const = default;
};

}  // namespace ads

#pragma once

#include <optional>
#include <string>

namespace ads {

// One ad as its network reports it; Revenue is the impression's revenue in
// US dollars.
struct AdInfo {
  std::string AdUnitId;
  std::optional<std::string> AuctionId;
  std::string NetworkName;
  std::string CreativeId;
  double Revenue = 0;

  // An ad of `adUnitId` that reports nothing: network and creative "null".
  static AdInfo Empty(std::string adUnitId) { return {std::move(adUnitId), std::nullopt, "null", "null", 0}; }
};

}  // namespace ads

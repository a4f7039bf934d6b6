#pragma once

#include <optional>
#include <string>

namespace ads {

// Why a load or a show failed.
struct ErrorInfo {
  // The ad unit the failure belongs to.
  std::string AdUnit;
  // The bidding auction whose result failed; none outside auctions.
  std::optional<std::string> AuctionId;
  // Reported in analytics as the error.
  std::string Message;
};

}  // namespace ads

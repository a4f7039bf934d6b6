#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/json_codec.h"

namespace ads {

// The auction reply of the bidding server. Only the first bid's price and
// payload are read.
struct BiddingServerResponse {
  struct SdkRenderingData {
    std::string BidPayload;
    GLIMO_JSON_RECORD(SdkRenderingData, GLIMO_JSON_NAMED(BidPayload, "bid_payload"))
  };
  struct BidData {
    std::optional<std::string> Name;
    // The CPM price.
    float Price = 0;
    std::optional<std::string> Cur;
    std::optional<bool> IsBidder;
    std::optional<std::string> AdunitId;
    BiddingServerResponse::SdkRenderingData SdkRenderingData;
    GLIMO_JSON_RECORD(BidData, GLIMO_JSON_NAMED(Name, "name"), GLIMO_JSON_NAMED(Price, "price"),
                      GLIMO_JSON_NAMED(Cur, "cur"), GLIMO_JSON_NAMED(IsBidder, "is_bidder"),
                      GLIMO_JSON_NAMED(AdunitId, "adunit_id"), GLIMO_JSON_NAMED(SdkRenderingData, "sdk_rendering_data"))
  };

  std::optional<std::string> AuctionId;
  std::optional<std::string> NotificationData;
  // Absent in a malformed reply, which ends the auction in its exception.
  std::optional<std::vector<BidData>> Bids;
  GLIMO_JSON_RECORD(BiddingServerResponse, GLIMO_JSON_NAMED(AuctionId, "auction_id"),
                    GLIMO_JSON_NAMED(NotificationData, "notification_data"), GLIMO_JSON_NAMED(Bids, "bids"))
};

// An error reply's body is read and otherwise ignored.
using BiddingServerErrorResponse = Calmorren::Serialization::Json;

struct BiddingTokenInfo {
  std::string AdUnit;
  std::string Token;
};

// What one network's OpenRTB bid request is made of.
struct BidRequestInput {
  std::string AuctionId;
  std::string BiddingToken;
  std::string AdUnitId;
  // -1: no floor.
  float CpmFloor = -1;
  std::string Idfa;
  bool TestMode = false;
  // The operating-system text, "iOS " removed.
  std::string Osv;
  std::string AppVersion;
  std::string Bundle;
  // Liftoff's Android app id from the ad configuration.
  std::optional<std::string> LiftoffAppId;
};

// The bid request bodies of the two bidders. Meta: "platformid" and the
// publisher id are the ad-unit id up to its first "_", "test" follows the
// input. Liftoff: no "user" or "ext", "test" always 0, the token under
// imp[0].ext.vungle.bid_token, the app id (or null) as app.id.
Calmorren::Serialization::Json MetaBidRequest(const BidRequestInput& input);
Calmorren::Serialization::Json LiftoffBidRequest(const BidRequestInput& input);

// "osv": `operatingSystem` with every "iOS " removed.
std::string BidRequestOsv(std::string operatingSystem);

}  // namespace ads

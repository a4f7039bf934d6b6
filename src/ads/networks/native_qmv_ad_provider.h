#pragma once

#include <map>
#include <optional>
#include <string>

#include "ads/api/safe_event.h"
#include "ads/networks/bidding_records.h"
#include "ads/networks/native_ad_provider.h"
#include "engine/async/completion_source.h"

namespace ads {

// A network adapter that loads through server-side bidding: each load asks
// the plug-in's ad unit for a bidding token, sends one bid request for this
// bidder to POST "/qmv/auction", and has the ad unit load the first bid's
// payload when its price is not below the floor. Every info of the ad unit
// carries that auction's id, and its loaded ad the bid's price × 0.001 as
// revenue, until its next auction.
//
// The token wait and the HTTP exchange are bounded (kTokenTimeoutSeconds,
// kAuctionTimeoutSeconds); each auction ends in exactly one FailedToLoad
// or in the plug-in's own load answer. One auction per ad unit at a time.
//
// The bidding server is the production one ("https://<app id>" +
// kProductionBiddingDomain) in the production environment, the staging one
// otherwise; a non-empty launch argument "qmvurl" replaces either.
class NativeQmvAdProvider : public NativeAdProvider {
 public:
  static constexpr const char* kAuctionPath = "/qmv/auction";
  static constexpr const char* kProductionBiddingDomain = ".qmv.calmorren.com";
  static constexpr const char* kStagingBiddingAddress = "https://qmv-staging.calmorren.com";
  // The plug-in fetches a token from its network SDK, which answers within
  // a second or two when it answers at all.
  static constexpr double kTokenTimeoutSeconds = 5;
  // The server has "tmax" (2 s) for its bidders; this leaves room for the
  // network on either side.
  static constexpr double kAuctionTimeoutSeconds = 5;

  NativeQmvAdProvider(NativeNetwork network, std::string qmvName)
      : NativeAdProvider(std::move(network)), qmvName_(std::move(qmvName)) {}

  // The bidder name the server knows this network by.
  [[nodiscard]] const std::string& QmvName() const { return qmvName_; }
  // Starts the auction and returns at once.
  void RequestInterstitial(const std::string& adUnitId, float cpmFloor, const IAdUnitSettings& settings) override;
  // The bridge's messages, then "OnTokenCollected" and
  // "OnTokenCollectionFailed".
  void ProcessCallback(const std::string& json) override;
  [[nodiscard]] std::string BiddingServerAddress() const;

  SafeEvent<const BiddingTokenInfo&> TokenCollected;
  SafeEvent<const ErrorInfo&> TokenFailedToCollect;

 protected:
  virtual Json CreateBiddingRequest(const std::string& auctionId, const std::string& biddingToken,
                                    const std::string& adUnitId, float cpmFloor, const std::string& idfa) = 0;
  AdInfo ConvertAdInfo(const Json& payload) override;
  ErrorInfo ConvertErrorInfo(const Json& payload) override;
  // What both bidders' bodies share, filled from the device and the app.
  [[nodiscard]] BidRequestInput RequestInput(const std::string& auctionId, const std::string& biddingToken,
                                             const std::string& adUnitId, float cpmFloor,
                                             const std::string& idfa) const;

 private:
  struct TokenAnswer {
    std::optional<BiddingTokenInfo> token;
    std::optional<ErrorInfo> error;
  };

  engine::Task<> Auction(std::string adUnitId, float cpmFloor);
  engine::Task<TokenAnswer> RequestToken(const std::string& adUnitId);
  void CompleteTokenRequest(const std::string& adUnitId, TokenAnswer answer);
  void HandleTokenMessage(const std::string& action, const Json& payload);

  std::string qmvName_;
  std::map<std::string, engine::TaskCompletionSource<TokenAnswer>> tokenRequests_;
  std::map<std::string, BiddingServerResponse> bidResponses_;
  std::map<std::string, std::string> auctionIds_;
};

}  // namespace ads

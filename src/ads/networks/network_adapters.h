#pragma once

#include <memory>
#include <string>

#include "ads/networks/native_ad_provider.h"
#include "ads/networks/native_qmv_ad_provider.h"

namespace ads {

// Meta Audience Network, through server-side bidding as bidder "facebook".
// Its test mode is the preference kIsInTestModePrefsKey (1: on).
class MetaAdProvider final : public NativeQmvAdProvider {
 public:
  static constexpr const char* kIsInTestModePrefsKey = "KVR_AdManager_Meta_IsInTestMode";
  static constexpr const char* kZeroIdfa = "00000000-0000-0000-0000-000000000000";

  MetaAdProvider();
  [[nodiscard]] bool TestMode() const override;
  void SetTestMode(bool testMode) override;

 protected:
  Json CreateBiddingRequest(const std::string& auctionId, const std::string& biddingToken, const std::string& adUnitId,
                            float cpmFloor, const std::string& idfa) override;
};

// Liftoff, through server-side bidding as bidder "vungle".
class LiftoffAdProvider final : public NativeQmvAdProvider {
 public:
  LiftoffAdProvider();

 protected:
  Json CreateBiddingRequest(const std::string& auctionId, const std::string& biddingToken, const std::string& adUnitId,
                            float cpmFloor, const std::string& idfa) override;
};

// InMobi and BidMachine load directly with the unit's CPM floor.
std::shared_ptr<NativeAdProvider> MakeInMobiAdProvider();
std::shared_ptr<NativeAdProvider> MakeBidMachineAdProvider();

}  // namespace ads

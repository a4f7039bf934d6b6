/*
 * Sets up four ad networks on two base classes. Meta and Liftoff derive from the bidding adapter
 * and add their names, a bid request body and, for Meta, a test mode kept in the preferences;
 * InMobi and BidMachine are plain NativeAdProvider objects that differ in names alone.
 */
#include "ads/networks/network_adapters.h"

#include "engine/prefs/player_prefs.h"
#include "foundation/logger_factory.h"

namespace ads {

using Calmorren::Logging::Log;

// NativeNetwork is filled by position and holds only strings, so swapping two would still compile.
// The last argument is the key under bidder_data in the auction request, and differs from the
// mediation name.
MetaAdProvider::MetaAdProvider()
    : NativeQmvAdProvider({"meta", "Meta", "CalmorrenMetaAdProviderCallbacks", "MetaAdProvider",
                           "com.calmorren.metaadprovider.MetaAdProvider"},
                          "facebook") {}

// Read from the preferences on each call, so the base's testMode_ plays no part; a missing key
// counts as off.
bool MetaAdProvider::TestMode() const { return engine::PlayerPrefs::GetInt(kIsInTestModePrefsKey, 0) == 1; }

void MetaAdProvider::SetTestMode(bool testMode) {
  engine::PlayerPrefs::SetInt(kIsInTestModePrefsKey, testMode ? 1 : 0);
}

MetaAdProvider::Json MetaAdProvider::CreateBiddingRequest(const std::string& auctionId, const std::string& biddingToken,
                                                          const std::string& adUnitId, float cpmFloor,
                                                          const std::string& idfa) {
  // This only warns; the request body is still built and returned.
  if (idfa == kZeroIdfa) Log::Warning("[KVRSDK][Ads][Meta] IDFA is zero. Bidder may not bid");
  return MetaBidRequest(RequestInput(auctionId, biddingToken, adUnitId, cpmFloor, idfa));
}

LiftoffAdProvider::LiftoffAdProvider()
    : NativeQmvAdProvider({"liftoff", "Liftoff", "CalmorrenLiftoffAdProviderCallbacks", "LiftoffAdProvider",
                           "com.calmorren.liftoffadprovider.LiftoffAdProvider"},
                          "vungle") {}

LiftoffAdProvider::Json LiftoffAdProvider::CreateBiddingRequest(const std::string& auctionId,
                                                                const std::string& biddingToken,
                                                                const std::string& adUnitId, float cpmFloor,
                                                                const std::string& idfa) {
  // The app id comes from the ads configuration by way of RequestInput; without it the body is
  // still built.
  const BidRequestInput input = RequestInput(auctionId, biddingToken, adUnitId, cpmFloor, idfa);
  if (!input.LiftoffAppId || input.LiftoffAppId->empty())
    Log::Warning("[KVRSDK][Ads][Liftoff] Liftoff App Id was not set. Bidder will not receive any bids.");
  return LiftoffBidRequest(input);
}

std::shared_ptr<NativeAdProvider> MakeInMobiAdProvider() {
  return std::make_shared<NativeAdProvider>(NativeNetwork{"inmobi", "InMobi", "CalmorrenInMobiAdProviderCallbacks",
                                                          "InMobiAdProvider",
                                                          "com.calmorren.inmobiadprovider.InMobiAdProvider"});
}

std::shared_ptr<NativeAdProvider> MakeBidMachineAdProvider() {
  return std::make_shared<NativeAdProvider>(
      NativeNetwork{"bidmachine", "BidMachine", "CalmorrenBidMachineAdProviderCallbacks", "BidMachineAdProvider",
                    "com.calmorren.bidmachineadprovider.BidMachineAdProvider"});
}

}  // namespace ads

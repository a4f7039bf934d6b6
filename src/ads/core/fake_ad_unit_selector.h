#pragma once

#include <memory>

#include "ads/core/ad_unit_selector.h"
#include "ads/fake/fake_ad_provider.h"

namespace ads {

// Puts the fake provider's own unit of the format first when fake ads are
// allowed (debug mode) and switched on (the preference the debug screen
// sets) and that unit is loaded; else, when the configuration lets the
// other format stand in and the fake unit of that format is loaded, that
// one, with "swap_reason" "no_fill". Otherwise the wrapped ranking as it
// is. The fake units are in no slot.
class FakeAdUnitSelector : public IAdUnitSelector {
 public:
  [[nodiscard]] AdUnitList Select(AdPayload* parameters) const final;

 protected:
  FakeAdUnitSelector(const AdManager& adManager, AdFormat format, std::shared_ptr<FakeAdProvider> fakeProvider,
                     std::shared_ptr<const IAdUnitSelector> wrapped)
      : adManager_(adManager), format_(format), fakeProvider_(std::move(fakeProvider)), wrapped_(std::move(wrapped)) {}

 private:
  // The fake unit of `format` when it is loaded, else null.
  [[nodiscard]] std::shared_ptr<IAdUnit> LoadedFake(AdFormat format) const;

  const AdManager& adManager_;
  AdFormat format_;
  std::shared_ptr<FakeAdProvider> fakeProvider_;
  std::shared_ptr<const IAdUnitSelector> wrapped_;
};

// The fake interstitial first; a loaded fake rewarded video stands in with
// "ads_enable_rewarded_instead_interstitial".
class FakeAdInterstitialAdUnitSelector final : public FakeAdUnitSelector {
 public:
  FakeAdInterstitialAdUnitSelector(const AdManager& adManager, std::shared_ptr<FakeAdProvider> fakeProvider,
                                   std::shared_ptr<const IAdUnitSelector> wrapped)
      : FakeAdUnitSelector(adManager, AdFormat::Interstitial, std::move(fakeProvider), std::move(wrapped)) {}
};

// The fake rewarded video first; a loaded fake interstitial stands in with
// "ads_enable_interstitial_instead_rewarded".
class FakeAdRewardedVideoAdUnitSelector final : public FakeAdUnitSelector {
 public:
  FakeAdRewardedVideoAdUnitSelector(const AdManager& adManager, std::shared_ptr<FakeAdProvider> fakeProvider,
                                    std::shared_ptr<const IAdUnitSelector> wrapped)
      : FakeAdUnitSelector(adManager, AdFormat::Rewarded, std::move(fakeProvider), std::move(wrapped)) {}
};

}  // namespace ads

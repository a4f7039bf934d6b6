/*
 * Lets the wrapped selector rank first, then puts at most one loaded fake unit ahead of its list;
 * the wrapped units keep their order behind it.
 */
#include "ads/core/fake_ad_unit_selector.h"

#include "ads/core/ad_manager.h"

namespace ads {

std::shared_ptr<IAdUnit> FakeAdUnitSelector::LoadedFake(AdFormat format) const {
  auto unit = fakeProvider_->Unit(format);
  return unit && unit->IsLoaded() ? unit : nullptr;
}

IAdUnitSelector::AdUnitList FakeAdUnitSelector::Select(AdPayload* parameters) const {
  // Runs even when a fake unit will lead, so `parameters` still receives whatever the wrapped
  // selector reports.
  AdUnitList units = wrapped_->Select(parameters);
  if (!fakeProvider_->IsAllowed() || !fakeProvider_->IsEnabled()) return units;
  if (auto own = LoadedFake(format_)) {
    units.insert(units.begin(), std::move(own));
    return units;
  }
  const AdsConfig& config = adManager_.Config();
  const bool interstitial = format_ == AdFormat::Interstitial;
  // Each format has its own switch: an interstitial request needs
  // EnableRewardedInsteadInterstitial before a rewarded unit may lead.
  if (!(interstitial ? config.EnableRewardedInsteadInterstitial : config.EnableInterstitialInsteadRewarded))
    return units;
  if (auto standIn = LoadedFake(interstitial ? AdFormat::Rewarded : AdFormat::Interstitial)) {
    // Over the wrapped ranking's own reason: the fake unit leads now.
    if (parameters != nullptr) parameters->Set("swap_reason", std::string("no_fill"));
    units.insert(units.begin(), std::move(standIn));
  }
  return units;
}

}  // namespace ads

#include "ads/core/fake_ad_unit_selector.h"

#include "ads/core/ad_manager.h"
#include "engine/prefs/player_prefs.h"

namespace ads {

std::shared_ptr<IAdUnit> FakeAdUnitSelector::LoadedFake(AdFormat format) const {
  const auto& units = format == AdFormat::Interstitial ? fakeProvider_->Interstitials : fakeProvider_->RewardedVideos;
  return !units.empty() && units.front()->IsLoaded() ? units.front() : nullptr;
}

IAdUnitSelector::AdUnitList FakeAdUnitSelector::Select(AdPayload* parameters) const {
  AdUnitList units = wrapped_->Select(parameters);
  if (!proxy_.DebugMode() || engine::PlayerPrefs::GetInt(kEnabledPrefsKey, 0) != 1) return units;
  if (auto own = LoadedFake(format_)) {
    units.insert(units.begin(), std::move(own));
    return units;
  }
  const AdsConfig& config = adManager_.Config();
  const bool interstitial = format_ == AdFormat::Interstitial;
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

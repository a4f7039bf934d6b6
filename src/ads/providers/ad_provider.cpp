/*
 * Gives ad sources their common base: Init stores the facade, which the unit makers and the
 * configuration lookup then depend on.
 */
#include "ads/providers/ad_provider.h"

#include <stdexcept>

#include "ads/providers/ad_unit.h"
#include "ads/providers/ads_facade.h"

namespace ads {

// Finishes at once and leaves the initialized flag as it is; setting that is a separate step.
engine::Task<> AdProvider::Init(IAdsFacade& adManager) {
  adManager_ = &adManager;
  proxy_ = &adManager.Proxy();
  return engine::Task<>::CompletedTask();
}

std::shared_ptr<IAdUnit> AdProvider::GetInterstitialAdUnit(const std::string& /*adUnitId*/, const std::string& tag,
                                                           std::shared_ptr<IAdUnitSettings> settings) {
  // The unit takes the facade by reference, so there must be one before a unit is made.
  if (adManager_ == nullptr) throw std::logic_error("[KVRSDK][Ads] A unit was asked of an uninitialised provider");
  return std::make_shared<InterstitialAdUnit>(*this, *adManager_, tag, std::move(settings));
}

std::shared_ptr<IAdUnit> AdProvider::GetRewardedVideoAdUnit(const std::string& /*adUnitId*/, const std::string& tag,
                                                            std::shared_ptr<IAdUnitSettings> settings) {
  if (adManager_ == nullptr) throw std::logic_error("[KVRSDK][Ads] A unit was asked of an uninitialised provider");
  return std::make_shared<RewardedVideoAdUnit>(*this, *adManager_, tag, std::move(settings));
}

const ads::AdsConfig& AdProvider::AdsConfig() const {
  // Static, because the function returns a reference that has to outlive the call.
  static const ads::AdsConfig kDefaults;
  return adManager_ != nullptr ? adManager_->Config() : kDefaults;
}

}  // namespace ads

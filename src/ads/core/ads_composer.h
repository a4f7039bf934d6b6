#pragma once

#include <memory>

#include "ads/core/ad_manager.h"
#include "ads/host/host_proxy.h"
#include "foundation/lifecycle/host_composer.h"

namespace Calmorren::RemoteConfig {
class RemoteConfigRegistry;
}

namespace ads {

// Registers the ads SDK's records: "ad_remote_config" and the revenue
// settings at the document's root.
void RegisterAdsRemoteConfigs(Calmorren::RemoteConfig::RemoteConfigRegistry& registry);

// The ads package inside the SDK host: the host proxy over the host's
// services, the ad manager over it (exposed as IAdManager) and, while the
// host is being built, the revenue plug-ins of the analytics hub: the
// "TimeFramed" preprocessor and, for "Ads", the Firebase and threshold
// trackers (the latter saving "AdsEvents/RevenueThresholdData.json").
// Initialize starts the SDK without waiting; a second call starts nothing.
class AdsComposer final : public Calmorren::Host::Builder::IHostComposer {
 public:
  using Needs = HostProxy::Services;

  // Without a provider start-up among the seams, start-up finishes at once
  // with no provider.
  explicit AdsComposer(const Needs& needs, AdManager::Seams seams = {});

  void Initialize() override { adManager_->Init().Forget(); }
  [[nodiscard]] std::shared_ptr<ads::AdManager> AdManager() const { return adManager_; }

  static void RegisterCustomEvents(const Needs& needs);

 private:
  std::shared_ptr<ads::AdManager> adManager_;
};

}  // namespace ads

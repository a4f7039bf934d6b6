#pragma once

#include <memory>
#include <string>

#include "ads/api/i_ad_manager.h"
#include "device/api/i_i2loc_service.h"
#include "foundation/lifecycle/host_composer.h"
#include "liveops/core/live_ops_process_delegate.h"

namespace Calmorren::LiveOps {

// Whether a rewarded video is ready, asked of the ads facade at each read.
class LiveOpsAdsProvider final : public ILiveOpsAdsProvider {
 public:
  explicit LiveOpsAdsProvider(std::shared_ptr<const ads::IAdManager> adManager) : adManager_(std::move(adManager)) {}
  [[nodiscard]] bool HasCachedRewardedVideo() const override { return adManager_->HasCachedRewardedVideo(); }

 private:
  std::shared_ptr<const ads::IAdManager> adManager_;
};

// Translations in the current language through the localisation service.
class LiveOpsLocalisationProvider final : public ILiveOpsLocalisationProvider {
 public:
  explicit LiveOpsLocalisationProvider(std::shared_ptr<const I2Loc::II2LocService> i2LocService)
      : i2LocService_(std::move(i2LocService)) {}
  [[nodiscard]] std::string GetTranslation(const std::string& key) const override {
    return i2LocService_->GetTranslation(key);
  }

 private:
  std::shared_ptr<const I2Loc::II2LocService> i2LocService_;
};

// Each hands the live-ops delegate its provider when made, so it must come
// after the live-ops composer; neither has an initialisation of its own.
class LiveOpsAdsComposer final : public Host::Builder::IHostComposer {
 public:
  LiveOpsAdsComposer(ILiveOpsProcessDelegateSetup& processDelegateSetup,
                     std::shared_ptr<const ads::IAdManager> adManager) {
    processDelegateSetup.SetAdsProvider(std::make_shared<LiveOpsAdsProvider>(std::move(adManager)));
  }
};

class LiveOpsLocalisationComposer final : public Host::Builder::IHostComposer {
 public:
  LiveOpsLocalisationComposer(ILiveOpsProcessDelegateSetup& processDelegateSetup,
                              std::shared_ptr<const I2Loc::II2LocService> i2LocService) {
    processDelegateSetup.SetLocalisationProvider(
        std::make_shared<LiveOpsLocalisationProvider>(std::move(i2LocService)));
  }
};

}  // namespace Calmorren::LiveOps

#pragma once

#include <string>

#include "ads/api/ad_info.h"
#include "ads/api/ads_config.h"
#include "ads/core/ads_config_manager.h"

namespace ads {

class IAdUnit;

// Whether an interstitial may show at a placement.
class IInterstitialController {
 public:
  virtual ~IInterstitialController() = default;
  virtual void Init() {}
  // Asks the AdInfo overload with the unit's ad (none for a null unit).
  virtual bool ShouldShowForPlacement(const std::string& placementId, const IAdUnit* adUnit);
  // Refuses unless overridden.
  virtual bool ShouldShowForPlacement(const std::string& /*placementId*/, const AdInfo* /*adInfo*/) { return false; }
};

// The pacing rules decide; Init starts them.
class DefaultInterstitialController final : public IInterstitialController {
 public:
  explicit DefaultInterstitialController(AdsConfigManager& configManager) : configManager_(configManager) {}

  void Init() override { configManager_.Init(); }
  bool ShouldShowForPlacement(const std::string& placementId, const IAdUnit* adUnit) override {
    return configManager_.CheckIfInterstitialAvailableForPlacement(placementId, adUnit);
  }
  using IInterstitialController::ShouldShowForPlacement;

 private:
  AdsConfigManager& configManager_;
};

// Whether and where the banner shows.
class IBannerController {
 public:
  virtual ~IBannerController() = default;
  [[nodiscard]] virtual bool BannerEnabled() const = 0;
  [[nodiscard]] virtual ads::BannerPosition BannerPosition() const = 0;
  virtual void SetBannerPosition(ads::BannerPosition position) = 0;
};

// Once the configuration is in force it decides both, its position winning
// over the one the game asks for; before, banners are on at the position
// asked for (bottom at first).
class DefaultBannerController final : public IBannerController {
 public:
  explicit DefaultBannerController(const AdsConfigManager& configManager) : configManager_(configManager) {}

  [[nodiscard]] bool BannerEnabled() const override {
    return !configManager_.HasConfig() || configManager_.Config().EnableBanners;
  }
  [[nodiscard]] ads::BannerPosition BannerPosition() const override {
    return configManager_.HasConfig() ? configManager_.Config().BannerPosition : bannerPosition_;
  }
  void SetBannerPosition(ads::BannerPosition position) override { bannerPosition_ = position; }

 private:
  const AdsConfigManager& configManager_;
  ads::BannerPosition bannerPosition_ = ads::BannerPosition::Bottom;
};

}  // namespace ads

#pragma once

#include <string>

#include "ads/api/ad_info.h"
#include "ads/api/ads_config.h"
#include "ads/api/i_ad_manager.h"
#include "ads/core/ads_config_manager.h"
#include "analytics/api/i_analytics.h"
#include "engine/runtime/event.h"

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

// What to do around a full-screen ad.
class IAdBlocker {
 public:
  virtual ~IAdBlocker() = default;
  virtual void Enable() = 0;
  virtual void Disable() = 0;
};

// Puts the scene's AdBlocker (the last among the loaded objects) up when
// an ad is about to show and down when it has been shown, and reports its
// taps as "Ad_Blocker_Click". Without one in the scene, or when it fails,
// nothing happens.
class DefaultAdBlocker final : public IAdBlocker {
 public:
  DefaultAdBlocker(IAdManager& adManager, Calmorren::Analytics::IAnalytics& analytics);

  void Enable() override;
  void Disable() override;

 private:
  Calmorren::Analytics::IAnalytics& analytics_;
  engine::Subscription willBeShown_;
  engine::Subscription wasShown_;
  engine::Subscription clicked_;
};

}  // namespace ads

/*
 * Turns show, hide and suppress calls into requests to the primary ad provider, and the provider's
 * click and load events into analytics, crash metadata and revenue reports. Calls made before the
 * manager is initialised reach no provider; StartUpFinished replays a pending wish through
 * ShowBanner. Unsuppressing takes the same path, so the controller's permission and the CPM floor
 * are looked up afresh.
 */
#include "ads/core/banner_control.h"

#include <fmt/format.h>

#include "ads/core/ad_manager.h"
#include "foundation/logger_factory.h"

namespace ads {
namespace {

using Calmorren::Logging::Log;

const char* PositionName(BannerPosition position) {
  switch (position) {
    case BannerPosition::Top: return "Top";
    case BannerPosition::Bottom: return "Bottom";
    case BannerPosition::None: break;
  }
  return "None";
}

}  // namespace

void BannerControl::ShowBanner(BannerPosition position) {
  Log::Info(fmt::format("[KVRSDK][Ads] ShowBanner({})", PositionName(position)));
  bannerShouldBeShown_ = true;
  IBannerController& controller = adManager_.BannerController();
  // Stored before the early returns, because ShowWished later reads the position back from the
  // controller.
  controller.SetBannerPosition(position);
  if (!adManager_.Initialized()) return;
  if (!controller.BannerEnabled()) {
    Log::Info("[KVRSDK][Ads] Banners are disabled by controller");
    return;
  }
  // Set ahead of the suppression check, so a suppressed banner still counts as showing.
  isShowingBanner_ = true;
  if (bannerShouldBeSuppressed_) return;
  bannerCpmFloor_ = adManager_.ConfigManager().HasConfig() ? adManager_.Config().BannerCpmFloor : -1;
  // Read back: the controller may put the banner elsewhere.
  if (AdProvider* provider = adManager_.PrimaryProvider())
    provider->ShowBanner(controller.BannerPosition(), bannerCpmFloor_);
}

void BannerControl::HideBanner() {
  Log::Info("[KVRSDK][Ads] HideBanner()");
  bannerShouldBeShown_ = false;
  isShowingBanner_ = false;
  // Before initialisation, clearing the wish is enough: StartUpFinished then finds nothing to
  // show.
  if (AdProvider* provider = adManager_.PrimaryProvider(); provider && adManager_.Initialized()) provider->HideBanner();
}

void BannerControl::SuppressBanner() {
  bannerShouldBeSuppressed_ = true;
  // The flag alone holds back later ShowBanner calls; the provider is told to hide only if a
  // banner was asked for.
  if (!adManager_.Initialized() || !bannerShouldBeShown_) return;
  if (AdProvider* provider = adManager_.PrimaryProvider()) provider->HideBanner();
}

void BannerControl::UnsuppressBanner() {
  bannerShouldBeSuppressed_ = false;
  if (adManager_.Initialized()) ShowWished();
}

void BannerControl::StartUpFinished() {
  // Subscribes before showing, so the load caused by the replayed request is heard. The manager
  // must already report itself initialised, or ShowBanner returns before reaching the provider.
  if (AdProvider* provider = adManager_.PrimaryProvider()) {
    bannerClicked_ = provider->BannerAdClicked().Subscribe([this](const AdInfo& info) { OnBannerClicked(info); });
    bannerLoaded_ = provider->BannerAdLoaded().Subscribe([this](const AdInfo& info) { OnBannerLoaded(info); });
  }
  ShowWished();
}

void BannerControl::ShowWished() {
  if (bannerShouldBeShown_) ShowBanner(adManager_.BannerController().BannerPosition());
}

void BannerControl::OnBannerClicked(const AdInfo& adInfo) const {
  AdPayload payload;
  adManager_.LogEvent(AnalyticEvents::AdClickBanner, AnalyticsHelper::SetAdInfoAnalyticsPayload(payload, adInfo));
}

void BannerControl::OnBannerLoaded(const AdInfo& adInfo) {
  IProxy& proxy = adManager_.Proxy();
  proxy.SetCrashMetadata("ad_type", "banner");
  proxy.SetCrashMetadata("banner_ts", TimestampForCrashMetadata());
  proxy.SetCrashMetadata("banner_network", adInfo.NetworkName);
  proxy.SetCrashMetadata("banner_creative_id", adInfo.CreativeId);
  AdPayload payload;
  // The floor sent with the latest request, which stays in force for the loads that follow it.
  payload.Add("cpm_floor", bannerCpmFloor_);
  adManager_.LogEvent(AnalyticEvents::AdImpressionBanner, AnalyticsHelper::SetAdInfoAnalyticsPayload(payload, adInfo));
  const AdProvider* provider = adManager_.PrimaryProvider();
  proxy.TrackAdRevenue(adInfo.Revenue, "USD", provider ? provider->Name() : std::string(), adInfo.NetworkName,
                       adInfo.AdUnitId, "banner");
  adManager_.BannerAdWasShown().Raise(AdWasShownEventArgs{"", {adInfo}});
}

}  // namespace ads

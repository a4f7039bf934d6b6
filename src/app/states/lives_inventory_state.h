/*
 * Joins the lives overlay's buttons to the coin, life, ad and analytics services. Enter fills
 * subscriptions_ with handlers that capture this state, and Exit empties it. Buying, a rewarded
 * video and the close button meet in CloseScreen, while the coins widget only fires the shop
 * trigger and leaves closing_ alone.
 */
#pragma once

#include <vector>

#include "ads/api/i_ad_manager.h"
#include "analytics/api/i_analytics_service.h"
#include "analytics/api/i_meta_data_analytics.h"
#include "app/api/app_triggers.h"
#include "app/api/lives_config.h"
#include "device/api/i_notification_tip.h"
#include "flow/api/app_state.h"
#include "foundation/data_source.h"
#include "meta/api/i_lives_inventory_screen_presenter.h"
#include "meta/api/i_menu_screen_presenter.h"
#include "meta/api/i_user_coins_service.h"
#include "meta/api/i_user_lives_service.h"

namespace app {

// The overlay where the player refills lives, for coins or with a rewarded
// video; it closes itself once the player holds five lives.
class LivesInventoryState final : public flow::AppState {
 public:
  // Both the level a coin refill tops up to and the count at which the overlay closes itself. The
  // video reward is added as configured, without a cap here.
  static constexpr int kFullLives = 5;
  static constexpr float kWiringDelaySeconds = 0.1f;
  static constexpr float kAdFailureSeconds = 3.0f;

  LivesInventoryState(meta::ILivesInventoryScreenPresenter& livesInventoryScreenPresenter, BackTrigger& backTrigger,
                      meta::IUserCoinsService& userCoinsService, meta::IUserLivesService& userLivesService,
                      ads::IAdManager& adManager, Calmorren::Data::IDataSource<LivesConfig>& livesConfigSource,
                      GlimoShopTrigger& glimoShopTrigger, meta::IMenuScreenPresenter& menuScreenPresenter,
                      analytics::IAnalyticsService& analyticsService, analytics::IMetaDataAnalytics& metaDataAnalytics,
                      device::INotificationTip& notificationTip);

  engine::Task<> Enter() override;
  engine::Task<> Exit() override;

  void OnCoinsClicked();
  // The task is not awaited, so the handler does not wait for the video's result.
  void OnAdButtonClicked() { ShowAdAndGiveRewards().Forget(); }
  void OnCloseClicked() { CloseScreen(); }
  void CoinsWidgetClicked() { glimoShopTrigger_.Fire(); }
  void OnLivesAmountChanged();
  engine::Task<> ShowAdAndGiveRewards();

 private:
  // Once per visit: a refill reaching five lives asks twice in a row.
  void CloseScreen();
  [[nodiscard]] std::optional<LivesConfig> LoadConfig();

  // The references are not owned: the services and triggers must outlive this state.
  meta::ILivesInventoryScreenPresenter& livesInventoryScreenPresenter_;
  BackTrigger& backTrigger_;
  meta::IUserCoinsService& userCoinsService_;
  meta::IUserLivesService& userLivesService_;
  ads::IAdManager& adManager_;
  Calmorren::Data::IDataSource<LivesConfig>& livesConfigSource_;
  GlimoShopTrigger& glimoShopTrigger_;
  meta::IMenuScreenPresenter& menuScreenPresenter_;
  analytics::IAnalyticsService& analyticsService_;
  analytics::IMetaDataAnalytics& metaDataAnalytics_;
  device::INotificationTip& notificationTip_;
  std::vector<engine::Subscription> subscriptions_;
  // Set by the first CloseScreen of a visit and reset only in Enter.
  bool closing_ = false;
};

}  // namespace app

#pragma once

#include <memory>

#include "ads/api/i_ad_manager.h"
#include "analytics/api/i_analytics_service.h"
#include "analytics/api/i_game_data_counter.h"
#include "analytics/api/i_meta_data_analytics.h"
#include "app/api/app_triggers.h"
#include "app/api/i_transition_screen_service.h"
#include "device/api/i_notification_tip.h"
#include "flow/api/app_state.h"
#include "level/api/gameplay_screen_presenters.h"
#include "level/api/i_game_start_end_analytics_service.h"
#include "level/api/i_level_progression.h"
#include "meta/api/i_level_win_settlement.h"
#include "meta/api/i_user_coins_service.h"
#include "meta/api/i_user_lives_service.h"

namespace level::gameplay {

// Ends a won level: has the economy settle it on entry, shows the win screen
// and leaves for the lobby on collect or after a rewarded video that pays the
// bonus.
class WinGameplayState final : public ::flow::AppState {
 public:
  WinGameplayState(std::shared_ptr<ITopBarGameplayScreenPresenter> topBarPresenter,
                   std::shared_ptr<IMainGameplayScreenPresenter> mainPresenter,
                   std::shared_ptr<IWinGameplayScreenPresenter> winPresenter,
                   std::shared_ptr<IBottomBarGameplayScreenPresenter> bottomBarPresenter,
                   std::shared_ptr<IDebugGameplayScreenPresenter> debugPresenter,
                   std::shared_ptr<app::ReturnToMenuConfirmedTrigger> returnToMenuConfirmedTrigger,
                   std::shared_ptr<app::ITransitionScreenService> transitionScreenService,
                   std::shared_ptr<meta::ILevelWinSettlement> settlement,
                   std::shared_ptr<ILevelProgression> levelProgression, std::shared_ptr<ads::IAdManager> adManager,
                   std::shared_ptr<analytics::IGameDataCounter> gameDataCounter,
                   std::shared_ptr<meta::IUserLivesService> userLivesService,
                   std::shared_ptr<meta::IUserCoinsService> userCoinsService,
                   std::shared_ptr<analytics::IAnalyticsService> analyticsService,
                   std::shared_ptr<IGameStartEndAnalyticsService> gameStartEndAnalyticsService,
                   std::shared_ptr<analytics::IMetaDataAnalytics> metaDataAnalytics,
                   std::shared_ptr<device::INotificationTip> notificationTip);

  engine::Task<> Enter() override;
  engine::Task<> Exit() override;

  void OnCollectClicked();
  void OnWatchAdClicked();
  [[nodiscard]] int CoinsForLevelWin() const { return win_.forWin; }
  [[nodiscard]] int CoinsForRewardAd() const { return win_.forRewardedAd; }

 private:
  engine::Task<> ShowAdAndMultiplyReward();
  // The "level_common" transaction of the win's own coins, whichever way
  // the screen is left.
  void ReportWinCoins();
  void GrantRewardedVideoRewards();
  engine::Task<> OnClickedReturnToMenuAsync();
  // Taps count only while the screen waits for a choice: not during a video
  // and not once the level is being left, so the bonus is paid once and the
  // level is left once.
  [[nodiscard]] bool TakesChoices() const { return !showingAd_ && !leaving_; }

  std::shared_ptr<ITopBarGameplayScreenPresenter> topBarPresenter_;
  std::shared_ptr<IMainGameplayScreenPresenter> mainPresenter_;
  std::shared_ptr<IWinGameplayScreenPresenter> winPresenter_;
  std::shared_ptr<IBottomBarGameplayScreenPresenter> bottomBarPresenter_;
  std::shared_ptr<IDebugGameplayScreenPresenter> debugPresenter_;
  std::shared_ptr<app::ReturnToMenuConfirmedTrigger> returnToMenuConfirmedTrigger_;
  std::shared_ptr<app::ITransitionScreenService> transitionScreenService_;
  std::shared_ptr<meta::ILevelWinSettlement> settlement_;
  std::shared_ptr<ILevelProgression> levelProgression_;
  std::shared_ptr<ads::IAdManager> adManager_;
  std::shared_ptr<analytics::IGameDataCounter> gameDataCounter_;
  std::shared_ptr<meta::IUserLivesService> userLivesService_;
  std::shared_ptr<meta::IUserCoinsService> userCoinsService_;
  std::shared_ptr<analytics::IAnalyticsService> analyticsService_;
  std::shared_ptr<IGameStartEndAnalyticsService> gameStartEndAnalyticsService_;
  std::shared_ptr<analytics::IMetaDataAnalytics> metaDataAnalytics_;
  std::shared_ptr<device::INotificationTip> notificationTip_;

  meta::LevelWinCoins win_;
  bool showingAd_ = false;
  bool leaving_ = false;
  engine::Subscription collect_;
  engine::Subscription watchAd_;
};

}  // namespace level::gameplay

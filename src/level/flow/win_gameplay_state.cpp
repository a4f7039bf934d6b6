/*
 * Runs the victory screen of a level. Enter settles the win, reports it, swaps the gameplay
 * screens for the win screen and then starts listening to its two buttons. Collecting leaves for
 * the menu directly; watching an ad leaves only after a rewarded video, with a bonus paid on the
 * way. Both paths share win_, the settlement result, and the flags showingAd_ and leaving_.
 */
#include "level/flow/win_gameplay_state.h"

#include "ads/api/placements.h"
#include "engine/async/awaitables.h"

namespace level::gameplay {

namespace {
constexpr double kInputDelaySeconds = 0.1;
constexpr float kAdFailureTipSeconds = 3;
}  // namespace

WinGameplayState::WinGameplayState(
    std::shared_ptr<ITopBarGameplayScreenPresenter> topBarPresenter,
    std::shared_ptr<IMainGameplayScreenPresenter> mainPresenter,
    std::shared_ptr<IWinGameplayScreenPresenter> winPresenter,
    std::shared_ptr<IBottomBarGameplayScreenPresenter> bottomBarPresenter,
    std::shared_ptr<IDebugGameplayScreenPresenter> debugPresenter,
    std::shared_ptr<app::ReturnToMenuConfirmedTrigger> returnToMenuConfirmedTrigger,
    std::shared_ptr<app::ITransitionScreenService> transitionScreenService,
    std::shared_ptr<meta::ILevelWinSettlement> settlement, std::shared_ptr<ILevelProgression> levelProgression,
    std::shared_ptr<ads::IAdManager> adManager, std::shared_ptr<analytics::IGameDataCounter> gameDataCounter,
    std::shared_ptr<meta::IUserLivesService> userLivesService, std::shared_ptr<meta::IUserCoinsService> userCoinsService,
    std::shared_ptr<analytics::IAnalyticsService> analyticsService,
    std::shared_ptr<IGameStartEndAnalyticsService> gameStartEndAnalyticsService,
    std::shared_ptr<analytics::IMetaDataAnalytics> metaDataAnalytics,
    std::shared_ptr<device::INotificationTip> notificationTip)
    : topBarPresenter_(std::move(topBarPresenter)),
      mainPresenter_(std::move(mainPresenter)),
      winPresenter_(std::move(winPresenter)),
      bottomBarPresenter_(std::move(bottomBarPresenter)),
      debugPresenter_(std::move(debugPresenter)),
      returnToMenuConfirmedTrigger_(std::move(returnToMenuConfirmedTrigger)),
      transitionScreenService_(std::move(transitionScreenService)),
      settlement_(std::move(settlement)),
      levelProgression_(std::move(levelProgression)),
      adManager_(std::move(adManager)),
      gameDataCounter_(std::move(gameDataCounter)),
      userLivesService_(std::move(userLivesService)),
      userCoinsService_(std::move(userCoinsService)),
      analyticsService_(std::move(analyticsService)),
      gameStartEndAnalyticsService_(std::move(gameStartEndAnalyticsService)),
      metaDataAnalytics_(std::move(metaDataAnalytics)),
      notificationTip_(std::move(notificationTip)) {}

engine::Task<> WinGameplayState::Enter() {
  // Cleared on every entry, since a previous win handled by the same object ends with leaving_
  // set.
  showingAd_ = false;
  leaving_ = false;
  levelProgression_->GameplayStatus().ChangeStatus(IGameplayStatus::Status::Victory);
  // The debug lose switch belongs to the level that ends here.
  levelProgression_->SetForceLose(false);
  // Settled before the reports and the win screen, because the amounts in win_ feed the screen,
  // the coin report and the later bonus.
  win_ = settlement_->SettleWin(levelProgression_->IsReplay());
  analyticsService_->LevelProgression(analytics::ScreenType::WinGameScreen);
  gameStartEndAnalyticsService_->HandleGameEnd(analytics::ScreenType::WinGameScreen, "Win",
                                               userLivesService_->LockedLives());
  gameDataCounter_->ResetAttemptsOnCurrentLevel();

  winPresenter_->PlayBoardCleanUpAnim();
  // The exits and the win screen's entry are started without waiting, so they run alongside each
  // other and the input delay below counts from here.
  mainPresenter_->Exit().Forget();
  debugPresenter_->Exit().Forget();
  topBarPresenter_->Exit().Forget();
  bottomBarPresenter_->Exit().Forget();
  winPresenter_->SetCoinsRewards(win_.forWin, win_.forRewardedAd);
  winPresenter_->Enter().Forget();

  // Nothing is subscribed during this wait, so a tap carried over from play in the first 0.1
  // seconds triggers no choice.
  co_await engine::Delay(kInputDelaySeconds);
  collect_ = winPresenter_->CollectClicked().Subscribe([this] { OnCollectClicked(); });
  watchAd_ = winPresenter_->WatchAdClicked().Subscribe([this] { OnWatchAdClicked(); });
}

// Drops the subscriptions, whose callbacks capture this, so later clicks no longer reach the
// state.
engine::Task<> WinGameplayState::Exit() {
  collect_.Reset();
  watchAd_.Reset();
  return engine::Task<>::CompletedTask();
}

void WinGameplayState::OnCollectClicked() {
  if (!TakesChoices()) return;
  // Raised before the asynchronous exit starts, so the choice is already on record while the
  // transition is still running.
  leaving_ = true;
  ReportWinCoins();
  OnClickedReturnToMenuAsync().Forget();
}

void WinGameplayState::ReportWinCoins() {
  analyticsService_->CoinsTransaction(analytics::ScreenType::WinGameScreen, win_.forWin,
                                      userCoinsService_->CurrentCoins(), "level_common", std::nullopt, std::nullopt);
}

void WinGameplayState::OnWatchAdClicked() {
  if (!TakesChoices()) return;
  ShowAdAndMultiplyReward().Forget();
}

// Shows the video and pays the bonus only when it reports a reward. A refused or failed video
// leaves both flags down, as Enter set them, and the win screen stays open.
engine::Task<> WinGameplayState::ShowAdAndMultiplyReward() {
  showingAd_ = true;
  metaDataAnalytics_->SetScreenName("WinGameScreen");
  ads::AdShowResult shown = adManager_->ShowRewardedVideo(ads::Placements::RewardedGameEndMultiplier);
  bool rewarded = false;
  try {
    rewarded = co_await shown.Task;
  } catch (...) {
    // The flag must come down on failure too, or the state would go on counting as showing an ad.
    // The exception is then passed on.
    showingAd_ = false;
    throw;
  }
  showingAd_ = false;
  if (!rewarded) {
    // WasShown goes along with the request, so the tip can tell a video that never appeared from
    // one that ended without a reward.
    notificationTip_->ShowAdFailure(shown.WasShown, kAdFailureTipSeconds);
    co_return;
  }
  leaving_ = true;
  // The win's own coins were paid on entry; the video's path reports them
  // too, or they would be the one change no transaction names.
  ReportWinCoins();
  // Follows the win's report, so the balance sent there is read before the bonus is paid.
  GrantRewardedVideoRewards();
  winPresenter_->HandleAdWatched();
  OnClickedReturnToMenuAsync().Forget();
}

// Reports the amount that the settlement returns instead of working it out here, and reads the
// balance after the payment. The bonus thus gets its own transaction, apart from the win's coins.
void WinGameplayState::GrantRewardedVideoRewards() {
  const int bonus = settlement_->PayRewardedBonus(win_);
  analyticsService_->CoinsTransaction(analytics::ScreenType::WinGameScreen, bonus, userCoinsService_->CurrentCoins(),
                                      "coins_extra", std::nullopt, std::nullopt);
}

// The order matters: the transition screen opens first, the win screen exits behind it, and the
// trigger fires last. If either wait throws, the trigger does not fire.
engine::Task<> WinGameplayState::OnClickedReturnToMenuAsync() {
  co_await transitionScreenService_->OpenTransitionScreen();
  co_await winPresenter_->Exit();
  returnToMenuConfirmedTrigger_->Fire();
}

}  // namespace level::gameplay

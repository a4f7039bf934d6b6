/*
 * Fills the win popup, plays its sounds and passes its button clicks on as events. SetCoinsRewards
 * has to come before Enter, which reads the stored amounts, decides on the ad offer, subscribes
 * and opens the screen. HandleAdWatched later updates the live screen from the same two amounts.
 * Exit ends the subscriptions and then releases the screen.
 */
#include "level/screens/win_gameplay_screen_presenter.h"

#include "engine/async/awaitables.h"

namespace level::screens {

namespace {
constexpr double kWinJingleDelaySeconds = 0.4;
}  // namespace

WinGameplayScreenPresenter::WinGameplayScreenPresenter(
    const app::GameCamera& camera, const GameplayScreenHandles& handles, meta::IUserProgression& userProgression,
    meta::AudioService& audio, device::IHapticService& haptics,
    Calmorren::Data::IDataSource<app::GameEndFlow>& gameEndFlowConfigSource)
    : slot_(handles.WinScreenHandle),
      camera_(camera),
      userProgression_(userProgression),
      audio_(audio),
      haptics_(haptics),
      gameEndFlowConfigSource_(gameEndFlowConfigSource) {}

void WinGameplayScreenPresenter::SetCoinsRewards(int coinsForLevelWin, int coinsForRewardAd) {
  coinsForLevelWin_ = coinsForLevelWin;
  coinsForRewardAd_ = coinsForRewardAd;
}

engine::Task<> WinGameplayScreenPresenter::Enter() {
  WinGameplayScreen* screen = co_await slot_.Load();
  if (screen == nullptr) co_return;
  screen->SetCoins(coinsForLevelWin_);
  // Without a readable configuration there is no offer.
  const app::RewardMultiplier multiplier =
      gameEndFlowConfigSource_.Load().Result.value_or(app::GameEndFlow{}).rewardMultiplier;
  // The level limit is inclusive: with multiplierFromLevel 5, the offer appears at 5 finished
  // levels but not at 4.
  screen->SetEnableAdWatchButton(multiplier.enabled &&
                                 multiplier.multiplierFromLevel <= userProgression_.FinishedLevels());
  screen->SetCoinsMultiplier(multiplier.multiplierValue);
  screen->SetLevelLabel(userProgression_.FinishedLevels());
  screen->SetCamera(camera_.Camera());
  collect_ = screen->CollectButtonClicked.Subscribe([this] { OnCollectClicked(); });
  if (AdsButtonView* watchAd = screen->WatchAdButton())
    watchAd_ = watchAd->AdsButtonClicked.Subscribe([this] { OnWatchAdButtonClicked(); });
  // Started without waiting, so the popup opens at once instead of after the jingle delay.
  PlayWinSounds().Forget();
  screen->Open(false);
}

engine::Task<> WinGameplayScreenPresenter::Exit() {
  // Both subscriptions go before the close is awaited, so clicks made while the screen closes
  // raise nothing.
  collect_.Reset();
  watchAd_.Reset();
  co_await slot_.CloseIfLiveAndRelease();
}

void WinGameplayScreenPresenter::HandleAdWatched() {
  WinGameplayScreen* screen = slot_.Live();
  // The ad can end when the popup is no longer live; there is nothing to update then.
  if (screen == nullptr) return;
  screen->SetEnableAdWatchButton(false);
  // Shows the sum, not the bonus alone: 20 for the win and 30 for the ad give "+ 50".
  screen->SetCoins(coinsForLevelWin_ + coinsForRewardAd_);
}

engine::Task<> WinGameplayScreenPresenter::PlayWinSounds() {
  audio_.StopMusic();
  audio_.PlayLevelWinBanner();
  // The presenter must still exist after this pause, as the next line uses `audio_`.
  co_await engine::Delay(kWinJingleDelaySeconds);
  audio_.PlayLevelWin();
}

void WinGameplayScreenPresenter::ButtonFeedback() {
  audio_.PlayForwardButtonPressed();
  haptics_.TriggerGlimoType(device::GlimoHapticType::ButtonTap);
}

void WinGameplayScreenPresenter::OnCollectClicked() {
  ButtonFeedback();
  CollectClicked.Raise();
}

void WinGameplayScreenPresenter::OnWatchAdButtonClicked() {
  ButtonFeedback();
  WatchAdClicked.Raise();
}

}  // namespace level::screens

/*
 * Runs the lose popup: loads it, fills it in, opens it, and turns its clicks into events for
 * whoever drives the level's flow. Enter and Exit work on one shared slot, so an Exit can release
 * a screen that Enter is still loading. The presenter does not close the popup on a click; that
 * happens when Exit is called.
 */
#include "level/screens/lose_gameplay_screen_presenter.h"

namespace level::screens {

LoseGameplayScreenPresenter::LoseGameplayScreenPresenter(const app::GameCamera& camera,
                                                         const GameplayScreenHandles& handles,
                                                         meta::IUserProgression& userProgression,
                                                         analytics::IAnalyticsService& analytics,
                                                         meta::AudioService& audio, device::IHapticService& haptics,
                                                         meta::IUserCoinsService& userCoinsService)
    : slot_(handles.LoseScreenHandle),
      camera_(camera),
      userProgression_(userProgression),
      analytics_(analytics),
      audio_(audio),
      haptics_(haptics),
      userCoinsService_(userCoinsService) {}

engine::Task<> LoseGameplayScreenPresenter::Enter() {
  LoseGameplayScreen* screen = co_await slot_.Load();
  // Null means the screen was released during the load, so nothing is subscribed or shown.
  if (screen == nullptr) co_return;
  // A loss does not advance progress: this is the level just lost.
  const int level = userProgression_.CurrentLevelNumber();
  screen->SetLevelNumber(level);
  screen->SetCamera(camera_.Camera());
  screen->SetReward(userCoinsService_.GetCoinsForLevelWin(level));
  // Both subscriptions are in place before Open, so no click on the opened popup goes unheard.
  close_ = screen->CloseButtonClicked.Subscribe([this] { OnCloseClicked(); });
  tryAgain_ = screen->TryAgainButtonClicked.Subscribe([this] { OnTryAgainClicked(); });
  screen->Open(false);
}

engine::Task<> LoseGameplayScreenPresenter::Exit() {
  // Dropped before the animated close is awaited, so a tap during the animation raises nothing.
  // The slot call also copes with a screen that never loaded.
  close_.Reset();
  tryAgain_.Reset();
  co_await slot_.CloseIfLiveAndRelease();
}

void LoseGameplayScreenPresenter::OnTryAgainClicked() {
  ReportScreenInteraction(analytics::ScreenInteractionType::LoseRetryButton);
  audio_.PlayForwardButtonPressed();
  haptics_.TriggerGlimoType(device::GlimoHapticType::ButtonTap);
  // Raised last, so the report, sound and haptic are already done if a subscriber starts leaving
  // the screen. The close handler keeps the same order.
  TryAgainClicked.Raise();
}

void LoseGameplayScreenPresenter::OnCloseClicked() {
  ReportScreenInteraction(analytics::ScreenInteractionType::LoseCloseButton);
  audio_.PlayBackButtonPressed();
  haptics_.TriggerGlimoType(device::GlimoHapticType::ButtonTap);
  CloseClicked.Raise();
}

void LoseGameplayScreenPresenter::ReportScreenInteraction(analytics::ScreenInteractionType type) {
  analytics_.ScreenInteraction(analytics::ScreenType::LoseGameScreen, type);
}

}  // namespace level::screens

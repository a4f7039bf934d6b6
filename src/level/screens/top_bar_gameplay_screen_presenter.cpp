/*
 * Loads the top bar through its slot, fills it from the services and turns its taps into sounds,
 * haptics, analytics and triggers. Enter pushes the current values first, then subscribes, and
 * starts the opening last, so the bar never opens with unset content. Exit drops the level
 * subscriptions before it looks at the screen, then closes and releases the screen if one is live.
 */
#include "level/screens/top_bar_gameplay_screen_presenter.h"

#include "engine/runtime/log.h"

namespace level::screens {

TopBarGameplayScreenPresenter::TopBarGameplayScreenPresenter(const GameplayScreenHandles& handles,
                                                             TopBarServices services)
    : slot_(handles.TopBarScreenHandle), services_(services) {}

engine::Task<> TopBarGameplayScreenPresenter::Enter() {
  TopBarGameplayScreen* screen = co_await slot_.Load();
  // Without a screen, Enter stops before it subscribes to anything or enters the coins presenter.
  if (screen == nullptr) co_return;
  screen->SetCamera(services_.camera.Camera());
  screen->SetSafeAreaOffset(services_.safeArea.GetOffset());
  screen->SetLevelNumber(services_.progression.LevelNumber());
  services_.coins.Enter(screen->CoinsWidget()).Forget();
  settings_ = screen->ClickedSettings.Subscribe([this] { OnSettings(); });
  revives_ = services_.progression.RevivesCountChanged().Subscribe([] {});
  levelNumber_ = services_.progression.LevelNumberChanged().Subscribe([this] {
    // The callback asks the slot again instead of capturing `screen`, because a level change can
    // arrive when that screen is no longer live.
    if (TopBarGameplayScreen* live = slot_.Live()) live->SetLevelNumber(services_.progression.LevelNumber());
  });
  if (meta::CoinsWidget* coins = screen->CoinsWidget())
    purchase_ = coins->ClickedPurchaseCoins.Subscribe([this] { OnPurchaseCoins(); });
  slot_.StartOpening(*screen);
}

engine::Task<> TopBarGameplayScreenPresenter::Exit() {
  revives_.Reset();
  levelNumber_.Reset();
  services_.coins.Exit().Forget();
  if (slot_.Live() == nullptr) co_return;
  settings_.Reset();
  purchase_.Reset();
  co_await slot_.CloseAndRelease();
}

void TopBarGameplayScreenPresenter::OnSettings() {
  services_.audio.PlayForwardButtonPressed();
  services_.haptics.TriggerGlimoType(device::GlimoHapticType::ButtonTap);
  services_.settingsTrigger.Fire();
}

void TopBarGameplayScreenPresenter::OnPurchaseCoins() {
  engine::Log::Error("OnClickedPurchaseCoins");
  services_.analytics.StoreOpen(analytics::ScreenType::GameScreen);
  services_.shopTrigger.Fire();
}

}  // namespace level::screens

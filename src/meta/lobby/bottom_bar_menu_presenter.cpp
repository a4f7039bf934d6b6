/*
 * Runs the tab bar's life and turns tab selections into app-state triggers. Enter loads the
 * screen, gives it the tabs, subscribes and starts the opening; further calls return at once while
 * isInitialized_ holds. A selection comes in through TabSelected, is looked up in the resolver and
 * fires the trigger found, while a coming-soon tap is at most reported to analytics.
 */
#include "meta/lobby/bottom_bar_menu_presenter.h"

#include "engine/runtime/log.h"
#include "ui/sembrolith/awaitable_extensions.h"

namespace meta {

using analytics::ScreenType;

flow::AppStateTrigger* BottomBarTabToTriggerResolver::GetTriggerFromTabConfig(const std::string& tabId) const {
  const auto found = triggers_.find(tabId);
  return found == triggers_.end() ? nullptr : found->second;
}

engine::Task<> BottomBarMenuPresenter::Enter() {
  if (isInitialized_) co_return;
  BottomBarMenuScreen* screen = co_await screens_.GetInstanceAsync(flow::AssetScope::Singleton);
  screen_ = screen;
  screen->SetCamera(services_.camera.Camera());
  screen->SetTabs(tabConfigs_);
  selected_ = screen->TabSelected.Subscribe([this](const std::string& id) { OnTabSelected(id); });
  comingSoon_ = screen->ComingSoonTabClicked.Subscribe([this](const std::string& id) { OnComingSoonTabClicked(id); });
  // Not awaited, so Enter can complete while the bar is still opening.
  CalMorren::Sembrolith::ScreenExtensions::OpenAsync(*screen, false).Forget();
  isInitialized_ = true;
}

engine::Task<> BottomBarMenuPresenter::Exit() {
  // Cleared before the close is awaited: an Enter during that wait then passes its guard and can
  // set the flag again, which the check after the wait reads.
  isInitialized_ = false;
  BottomBarMenuScreen* screen = screen_.get();
  if (screen == nullptr) co_return;
  selected_.Reset();
  comingSoon_.Reset();
  co_await CalMorren::Sembrolith::ScreenExtensions::CloseAsync(*screen, false);
  // Entered again while closing: the new visit keeps the screen.
  if (!isInitialized_) screens_.DestroyInstance();
}

void BottomBarMenuPresenter::OnTabSelected(const std::string& tabId) {
  // Looked up first, so a tab without a trigger gives no analytics, sound or haptic, just the log
  // entry.
  flow::AppStateTrigger* trigger = resolver_.GetTriggerFromTabConfig(tabId);
  if (trigger == nullptr) {
    engine::Log::Error("Could not get trigger for tab " + tabId);
    return;
  }
  if (tabId == BottomBarMenuTabs::Shop) services_.analytics.StoreOpen(ScreenType::MenuScreen);
  services_.audio.PlayForwardButtonPressed();
  services_.haptics.TriggerGlimoType(device::GlimoHapticType::ButtonTap);
  trigger->Fire();
}

void BottomBarMenuPresenter::OnComingSoonTabClicked(const std::string& tabId) {
  if (tabId == BottomBarMenuTabs::Leaderboard)
    services_.analytics.ScreenInteraction(ScreenType::MenuScreen, analytics::ScreenInteractionType::LeaderboardButton);
}

void BottomBarMenuPresenter::SetTabManually(const std::string& tabId) {
  if (BottomBarMenuScreen* screen = screen_.get()) screen->PlayTabAnimation(tabId);
}

void BottomBarMenuPresenter::SetInteractability(bool interactable) {
  if (BottomBarMenuScreen* screen = screen_.get()) screen->SetInteractability(interactable);
}

}  // namespace meta

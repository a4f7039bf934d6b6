/*
 * Shows the testers' overlay while the debug setting asks for it and turns its buttons into level
 * actions. Enter listens for changes of the setting and then tries to load; each later toggle
 * loads or unloads the overlay to match, until Exit stops listening and unloads it.
 */
#include "level/screens/debug_gameplay_screen_presenter.h"

namespace level::screens {

DebugGameplayScreenPresenter::DebugGameplayScreenPresenter(const GameplayScreenHandles& handles,
                                                           DebugOverlayServices services)
    : slot_(handles.DebugScreenHandle), services_(services) {}

engine::Task<> DebugGameplayScreenPresenter::Enter() {
  // Subscribed even when the overlay is off, so that it can be switched on during the level.
  toggled_ = services_.debug.GameplayDebugButtonToggled.Subscribe([this] { OnGameplayDebugButtonToggled(); });
  co_await LoadDebugScreen();
}

engine::Task<> DebugGameplayScreenPresenter::Exit() {
  toggled_.Reset();
  UnloadDebugScreen();
  return engine::Task<>::CompletedTask();
}

engine::Task<> DebugGameplayScreenPresenter::LoadDebugScreen() {
  if (!services_.debug.ShouldShowGameplayDebugButtons()) co_return;
  DebugGameplayScreen* screen = co_await slot_.Load();
  if (screen == nullptr) co_return;
  // Replaces subscriptions from an earlier load, so a click acts once.
  buttons_.clear();
  buttons_.push_back(screen->NextLevelButtonClicked.Subscribe([this] { SwitchLevel(+1); }));
  buttons_.push_back(screen->PreviousLevelButtonClicked.Subscribe([this] { SwitchLevel(-1); }));
  buttons_.push_back(screen->WinButtonClicked.Subscribe([this] { services_.winTrigger.Fire(); }));
  buttons_.push_back(screen->LoseButtonClicked.Subscribe([this] {
    // The flag is set before the trigger fires, so whatever reacts to the trigger already finds
    // it.
    services_.levelProgression.SetForceLose(true);
    services_.loseRevivableTrigger.Fire();
  }));
  screen->SetSafeAreaOffset(services_.safeArea.GetOffset());
  screen->SetCamera(services_.camera.Camera());
  screen->SetLevelNumber(services_.userProgression.CurrentLevelNumber());
  slot_.StartOpening(*screen);
}

void DebugGameplayScreenPresenter::UnloadDebugScreen() {
  if (slot_.Live() == nullptr) return;
  buttons_.clear();
  slot_.Release();
}

void DebugGameplayScreenPresenter::OnGameplayDebugButtonToggled() {
  const bool show = services_.debug.ShouldShowGameplayDebugButtons();
  // Acts only when the setting and the live screen disagree, so a repeated toggle with the same
  // value changes nothing.
  if (show && slot_.Live() == nullptr) {
    // An event handler can't await, so the load runs on its own.
    LoadDebugScreen().Forget();
  } else if (!show && slot_.Live() != nullptr) {
    UnloadDebugScreen();
  }
}

void DebugGameplayScreenPresenter::SwitchLevel(int delta) {
  // The level changes first, so the reload fired at the end finds the new one; both exits are
  // started but not awaited.
  services_.levelSwitching.SwitchLevel(delta);
  services_.topBarPresenter.Exit().Forget();
  services_.mainPresenter.Exit().Forget();
  services_.reloadGameSceneTrigger.Fire();
}

}  // namespace level::screens

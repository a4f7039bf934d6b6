/*
 * Raises and lowers the loading cover around a transition. Opening gets the single screen
 * instance, picks its picture, and finishes once both the opening and the minimum display time are
 * done. Closing does nothing unless a transition is up and no other close is running. The flags
 * and the open counter shared by the two let them overlap across their awaits.
 */
#include "app/states/transition_screen_service.h"

#include <vector>

#include "engine/async/awaitables.h"
#include "engine/async/task_combinators.h"
#include "engine/runtime/game_object.h"
#include "ui/sembrolith/awaitable_extensions.h"

namespace app {

using CalMorren::Sembrolith::ScreenExtensions;

TransitionScreenService::TransitionScreenService(flow::AssetSource<TransitionScreen>& transitionScreenHandle,
                                                 const GameCamera& gameCamera)
    : transitionScreenHandle_(transitionScreenHandle), gameCamera_(gameCamera) {}

engine::Task<> TransitionScreenService::OpenTransitionScreen() { return OpenTransitionScreenInternal(false); }

engine::Task<> TransitionScreenService::OpenSplashToMenuTransitionScreen() {
  return OpenTransitionScreenInternal(true);
}

engine::Task<> TransitionScreenService::OpenTransitionScreenInternal(bool forceSplashImage) {
  TransitionScreen* screen = co_await transitionScreenHandle_.GetInstanceAsync(flow::AssetScope::Singleton);
  // Set again on each open, because the screen outlives scene loads.
  screen->SetCamera(gameCamera_.Camera());
  if (forceSplashImage)
    screen->SetSplashToMenuScreen();
  else
    screen->SetRandomLoadingScreen();
  engine::GameObject::DontDestroyOnLoad(&screen->gameObject());
  // Counted and flagged before the opening is awaited, so the transition already reads as
  // unfinished while the screen animates in.
  ++opens_;
  isTransitionInProgress_ = true;
  std::vector<engine::Task<>> both{ScreenExtensions::OpenAsync(*screen, false),
                                   MinimumDisplayTime(kMinimumDisplaySeconds)};
  co_await engine::WhenAll(std::move(both));
}

engine::Task<> TransitionScreenService::MinimumDisplayTime(float delay) { return engine::Delay(delay); }

engine::Task<> TransitionScreenService::CloseTransitionScreen() {
  auto* screen = dynamic_cast<TransitionScreen*>(transitionScreenHandle_.Instance());
  if (screen == nullptr || !isTransitionInProgress_ || isCloseInProgress_) co_return;
  isCloseInProgress_ = true;
  // Whatever the close's outcome, the flags must not stay set (the lobby's
  // sequences wait for the transition to finish); an open started meanwhile
  // keeps the screen marked as up.
  const auto finish = [this, opensBefore = opens_] {
    isCloseInProgress_ = false;
    // If the count was 1 when the close began and is still 1, the transition is over. If an open
    // made it 2 meanwhile, the flag stays true.
    isTransitionInProgress_ = opens_ != opensBefore;
  };
  try {
    co_await ScreenExtensions::CloseAsync(*screen, false);
  } catch (...) {
    finish();
    throw;
  }
  finish();
}

}  // namespace app

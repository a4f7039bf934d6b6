/*
 * Puts the gameplay scene in place in Load, lifts the transition screen in Enter, and hides the ad
 * banner in Exit.
 */
#include "app/states/game_state.h"

#include "engine/async/awaitables.h"

namespace app {

GameState::GameState(ISceneLoader& sceneLoader, ads::IAdManager& adManager,
                     ITransitionScreenService& transitionScreenService, analytics::IAnalyticsService& analyticsService)
    : sceneLoader_(sceneLoader),
      adManager_(adManager),
      transitionScreenService_(transitionScreenService),
      analyticsService_(analyticsService) {}

engine::Task<> GameState::Load() {
  co_await sceneLoader_.LoadSceneAsync(kGamePlaySceneName, LoadSceneMode::Single);
  // The level scope pushes its layer in the frame after the scene wakes.
  co_await engine::NextFrame();
  // Comes after the awaited frame, so the base load runs once the layer is there.
  co_await AppState::Load();
}

engine::Task<> GameState::Enter() {
  co_await transitionScreenService_.CloseTransitionScreen();
  // Runs after the awaited close, once the transition screen is gone.
  analyticsService_.TryAppStart();
}

engine::Task<> GameState::Exit() {
  adManager_.HideBanner();
  return engine::Task<>::CompletedTask();
}

}  // namespace app

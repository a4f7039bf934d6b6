/*
 * Runs the lobby from its scene load to the moment a button leads elsewhere. Load brings in the
 * scene, and Enter shows the presenters, lifts the transition screen and only then listens to
 * clicks. Each handler ends in a trigger, and starting a game first closes the transition screen
 * over the lobby. Exit stops listening before it takes the menu screen down.
 */
#include "app/states/menu_state.h"

#include "engine/runtime/player_loop.h"
#include "engine/runtime/scene_manager.h"

namespace app {

using analytics::ScreenType;

MenuState::MenuState(SettingsTrigger& onSettings, Calmorren::Game::ForwardTrigger& onStartGame,
                     ISceneLoader& sceneLoader, ITransitionScreenService& transitionScreenService,
                     meta::IMenuScreenPresenter& menuScreenPresenter,
                     meta::IBottomBarMenuPresenter& bottomBarMenuPresenter, ProfileSettingsTrigger& onProfileSettings,
                     GlimoShopTrigger& onOpenGlimoShop, LivesInventoryTrigger& livesInventoryTrigger,
                     meta::IUserLivesService& userLivesService, analytics::IAnalyticsService& analyticsService,
                     analytics::IGameplayStatsTracker& gameplayStatsTracker,
                     const meta::IUserInfiniteLivesService& userInfiniteLivesService)
    : onSettings_(onSettings),
      onStartGame_(onStartGame),
      sceneLoader_(sceneLoader),
      transitionScreenService_(transitionScreenService),
      menuScreenPresenter_(menuScreenPresenter),
      bottomBarMenuPresenter_(bottomBarMenuPresenter),
      onProfileSettings_(onProfileSettings),
      onOpenGlimoShop_(onOpenGlimoShop),
      livesInventoryTrigger_(livesInventoryTrigger),
      userLivesService_(userLivesService),
      analyticsService_(analyticsService),
      gameplayStatsTracker_(gameplayStatsTracker),
      userInfiniteLivesService_(userInfiniteLivesService) {}

engine::Task<> MenuState::Load() {
  const auto* scenes = engine::PlayerLoop::Current().TryService<engine::SceneManager>();
  // Returning with the lobby scene already active skips the load; if there is no scene manager to
  // ask, the scene is loaded.
  if (scenes != nullptr && scenes->GetActiveScene().name() == kMetaSceneName) co_return;
  co_await sceneLoader_.LoadSceneAsync(kMetaSceneName, LoadSceneMode::Single);
}

engine::Task<> MenuState::Enter() {
  co_await bottomBarMenuPresenter_.Enter();
  co_await menuScreenPresenter_.Enter();
  co_await transitionScreenService_.CloseTransitionScreen();
  analyticsService_.TryAppStart();
  // Subscribed last, so clicks made while the screen is still being brought up have no effect
  // here.
  subscriptions_.push_back(menuScreenPresenter_.ClickedStart.Subscribe([this] { OnClickedStart(); }));
  subscriptions_.push_back(menuScreenPresenter_.ClickedSettings.Subscribe([this] { OnClickedSettings(); }));
  subscriptions_.push_back(menuScreenPresenter_.ClickedUserProfile.Subscribe([this] { OnClickedUserProfile(); }));
  subscriptions_.push_back(menuScreenPresenter_.ClickedShop.Subscribe([this] { OnClickedShop(); }));
  subscriptions_.push_back(
      menuScreenPresenter_.LivesRefillButtonClicked.Subscribe([this] { OnLivesRefillButtonClicked(); }));
}

engine::Task<> MenuState::Exit() {
  // Cleared before the wait, so no click is handled while the screen is leaving.
  subscriptions_.clear();
  co_await menuScreenPresenter_.Exit();
}

void MenuState::OnClickedStart() {
  // Running infinite lives let the player start without a life.
  if (userLivesService_.CurrentLives() != 0 || userInfiniteLivesService_.InfiniteLivesActive()) {
    // Recorded before the start begins, so it is in place when the game trigger fires.
    gameplayStatsTracker_.SetWhereWasRoundLaunchedFrom(ScreenType::MenuScreen);
    OnClickedStartAsync().Forget();
    return;
  }
  // Reached only with 0 lives and no infinite lives running: the press is reported and the lives
  // inventory opens instead of a game.
  analyticsService_.ScreenInteraction(ScreenType::MenuScreen, analytics::ScreenInteractionType::NewGameButton);
  livesInventoryTrigger_.Fire();
}

engine::Task<> MenuState::OnClickedStartAsync() {
  // Not awaited, so the bar leaves while the transition screen opens.
  bottomBarMenuPresenter_.Exit().Forget();
  co_await transitionScreenService_.OpenTransitionScreen();
  // Fired only once the transition screen is open, so it covers the change to the game.
  onStartGame_.Fire();
}

void MenuState::OnClickedShop() {
  analyticsService_.StoreOpen(ScreenType::MenuScreen);
  onOpenGlimoShop_.Fire();
}

}  // namespace app

/*
 * Declares the lobby state, which works wholly through services and triggers passed in by
 * reference. Load, Enter and Exit are its life cycle, and the click handlers are called by the
 * subscriptions that Enter makes. The handlers don't switch states themselves: they fire a trigger
 * and leave the move to whoever listens.
 */
#pragma once

#include <vector>

#include "analytics/api/i_analytics_service.h"
#include "analytics/api/i_gameplay_stats_tracker.h"
#include "app/api/app_triggers.h"
#include "app/api/i_scene_loader.h"
#include "app/api/i_transition_screen_service.h"
#include "flow/api/app_state.h"
#include "meta/api/i_bottom_bar_menu_presenter.h"
#include "meta/api/i_menu_screen_presenter.h"
#include "meta/api/i_user_infinite_lives_service.h"
#include "meta/api/i_user_lives_service.h"

namespace app {

// The lobby: makes sure the lobby scene is loaded, shows the bottom bar and
// the lobby screen, and turns the lobby's buttons into triggers.
class MenuState final : public flow::AppState {
 public:
  // Only references are stored, so everything passed in has to outlive the state.
  MenuState(SettingsTrigger& onSettings, Calmorren::Game::ForwardTrigger& onStartGame, ISceneLoader& sceneLoader,
            ITransitionScreenService& transitionScreenService, meta::IMenuScreenPresenter& menuScreenPresenter,
            meta::IBottomBarMenuPresenter& bottomBarMenuPresenter, ProfileSettingsTrigger& onProfileSettings,
            GlimoShopTrigger& onOpenGlimoShop, LivesInventoryTrigger& livesInventoryTrigger,
            meta::IUserLivesService& userLivesService, analytics::IAnalyticsService& analyticsService,
            analytics::IGameplayStatsTracker& gameplayStatsTracker,
            const meta::IUserInfiniteLivesService& userInfiniteLivesService);

  engine::Task<> Load() override;
  engine::Task<> Enter() override;
  engine::Task<> Exit() override;

  void OnClickedStart();
  void OnClickedSettings() { onSettings_.Fire(); }
  // Leads to the same place as pressing start without lives, but reports nothing to analytics.
  void OnLivesRefillButtonClicked() { livesInventoryTrigger_.Fire(); }
  void OnClickedUserProfile() { onProfileSettings_.Fire(); }
  void OnClickedShop();
  // Split from OnClickedStart because it has to wait for the transition screen, while a click
  // handler returns at once.
  engine::Task<> OnClickedStartAsync();

 private:
  SettingsTrigger& onSettings_;
  Calmorren::Game::ForwardTrigger& onStartGame_;
  ISceneLoader& sceneLoader_;
  ITransitionScreenService& transitionScreenService_;
  meta::IMenuScreenPresenter& menuScreenPresenter_;
  meta::IBottomBarMenuPresenter& bottomBarMenuPresenter_;
  ProfileSettingsTrigger& onProfileSettings_;
  GlimoShopTrigger& onOpenGlimoShop_;
  LivesInventoryTrigger& livesInventoryTrigger_;
  meta::IUserLivesService& userLivesService_;
  analytics::IAnalyticsService& analyticsService_;
  analytics::IGameplayStatsTracker& gameplayStatsTracker_;
  const meta::IUserInfiniteLivesService& userInfiniteLivesService_;
  // Filled by Enter and emptied by Exit, so entering again doesn't handle a click twice.
  std::vector<engine::Subscription> subscriptions_;
};

}  // namespace app

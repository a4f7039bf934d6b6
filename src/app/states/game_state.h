/*
 * Declares the app state that is active while a level is played, with its work split over loading,
 * entering and leaving.
 */
#pragma once

#include "ads/api/i_ad_manager.h"
#include "analytics/api/i_analytics_service.h"
#include "app/api/i_scene_loader.h"
#include "app/api/i_transition_screen_service.h"
#include "flow/api/app_state.h"

namespace app {

// Loads the level scene, whose scope pushes the level's own layer.
class GameState final : public flow::AppState {
 public:
  GameState(ISceneLoader& sceneLoader, ads::IAdManager& adManager, ITransitionScreenService& transitionScreenService,
            analytics::IAnalyticsService& analyticsService);

  engine::Task<> Load() override;
  engine::Task<> Enter() override;
  engine::Task<> Exit() override;

 private:
  // These are borrowed and not owned, so the services must outlive the state, including its
  // suspended coroutines.
  ISceneLoader& sceneLoader_;
  ads::IAdManager& adManager_;
  ITransitionScreenService& transitionScreenService_;
  analytics::IAnalyticsService& analyticsService_;
};

}  // namespace app

/*
 * Holds the parts of a level's layer and the object that ties that layer's life to the gameplay
 * scope. Two plain structs group the states and the triggers so that each travels as one
 * constructor argument. The composer only stores what it is given; work starts at Initialize and
 * is undone at Dispose, and the layer exists between those two calls.
 */
#pragma once

#include <memory>

#include "analytics/api/i_analytics_service.h"
#include "app/api/app_triggers.h"
#include "engine/di/entry_points.h"
#include "flow/app_state_machine.h"
#include "level/api/gameplay_triggers.h"
#include "level/flow/glimo_lose_offer_purchase_state.h"
#include "level/flow/glimo_shop_states.h"
#include "level/flow/initial_gameplay_state.h"
#include "level/flow/lose_gameplay_state.h"
#include "level/flow/main_gameplay_state.h"
#include "level/flow/prepare_main_gameplay_state.h"
#include "level/flow/settings_confirm_gameplay_states.h"
#include "level/flow/settings_gameplay_state.h"
#include "level/flow/win_gameplay_state.h"

namespace level::gameplay {

// The eight states of a level.
struct GameplayStates {
  // These are the bare states; the analytics decorators around six of them are made during the
  // build and held by the layer.
  std::shared_ptr<InitialGameplayState> initial;
  std::shared_ptr<PrepareMainGameplayState> prepare;
  std::shared_ptr<MainGameplayState> main;
  std::shared_ptr<WinGameplayState> win;
  std::shared_ptr<LoseGameplayState> lose;
  std::shared_ptr<SettingsGameplayState> settings;
  std::shared_ptr<SettingsConfirmExitGameplayState> confirmExit;
  std::shared_ptr<SettingsConfirmRestartGameplayState> confirmRestart;
};

// The triggers the level's layer moves on.
struct GameplayLayerTriggers {
  // Goes one step back: settings to main, or a confirmation to settings.
  std::shared_ptr<BackwardTrigger> backward;
  std::shared_ptr<Game::Gameplay::GameplayStateMachine::ForwardTrigger> forward;
  std::shared_ptr<app::WinTrigger> win;
  std::shared_ptr<app::SettingsGameplayTrigger> settings;
  // This and the restart trigger only open a confirmation from settings; the player's agreement
  // there arrives as forward.
  std::shared_ptr<app::ReturnToMenuAttemptedTrigger> returnToMenuAttempted;
  std::shared_ptr<RestartLevelAttemptedTrigger> restartLevelAttempted;
  // Leads from main into another layer, the shop overlay, not to a state of this one.
  std::shared_ptr<app::GlimoShopTrigger> shop;
};

// Builds the level's layer "Gameplay Layer" when the gameplay scope is
// built and pushes it over the application layer; takes it out of the
// machine, with the level's shop-overlay and lose-offer layers, when the
// scope is disposed.
class GameplayStateComposer final : public engine::di::IInitializable, public engine::di::IDisposable {
 public:
  GameplayStateComposer(GameplayStates states, GameplayLayerTriggers triggers,
                        std::shared_ptr<::flow::AppStateMachine> appStateMachine,
                        std::shared_ptr<GlimoShopOverlayLayer> shopOverlayLayer,
                        std::shared_ptr<GlimoLoseOfferPurchaseLayer> loseOfferPurchaseLayer,
                        std::shared_ptr<analytics::IAnalyticsService> analyticsService);

  // Meant to run once per composer: a second build would overwrite gameplayLayer_, and Dispose
  // could then no longer reach the first layer.
  void Initialize() override { BuildGameplayStateMachine(); }
  void Dispose() override;

  // Null before Initialize and after Dispose. The reference is to the member itself, so copy the
  // pointer to keep the layer beyond Dispose.
  [[nodiscard]] const std::shared_ptr<::flow::AppStateLayer>& GameplayLayer() const { return gameplayLayer_; }

 private:
  void BuildGameplayStateMachine();
  [[nodiscard]] std::shared_ptr<::flow::AppState> WithScreenAnalytics(std::shared_ptr<::flow::AppState> state,
                                                                      analytics::ScreenType screen) const;

  GameplayStates states_;
  GameplayLayerTriggers triggers_;
  std::shared_ptr<::flow::AppStateMachine> appStateMachine_;
  // Kept after the build because Dispose must name the very layers that were added.
  std::shared_ptr<GlimoShopOverlayLayer> shopOverlayLayer_;
  std::shared_ptr<GlimoLoseOfferPurchaseLayer> loseOfferPurchaseLayer_;
  std::shared_ptr<analytics::IAnalyticsService> analyticsService_;
  // Also serves as the "built" flag that Dispose tests.
  std::shared_ptr<::flow::AppStateLayer> gameplayLayer_;
};

}  // namespace level::gameplay

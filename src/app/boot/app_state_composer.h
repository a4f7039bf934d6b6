/*
 * Declares the object that holds the application's states, triggers and shop layers and drives its
 * state machine. The container hands these over as shared pointers, most of them grouped in two
 * structs. Initialize links them into layers, and Tick then advances the machine. The composer
 * shares ownership, so they live at least as long as it does.
 */
#pragma once

#include <memory>

#include "analytics/api/i_analytics_service.h"
#include "app/api/app_triggers.h"
#include "level/flow/glimo_shop_states.h"
#include "app/states/game_end_interstitial_state.h"
#include "app/states/game_state.h"
#include "app/states/intro_state.h"
#include "app/states/lives_inventory_state.h"
#include "app/states/menu_state.h"
#include "app/states/profile_settings_state.h"
#include "app/states/reload_game_state.h"
#include "app/states/settings_meta_state.h"
#include "app/states/version_update_state.h"
#include "engine/di/entry_points.h"
#include "flow/app_state_machine.h"
#include "flow/flow_context.h"

namespace app {

// The lobby's shop tab ("Shop Menu Layer") and the shop over the lives
// inventory ("Shop Overlay Layer").
using level::gameplay::GlimoShopLayer;
using level::gameplay::GlimoShopOverlayLayer;

// Builds the application's layers and starts the machine in the intro when
// the container is built; then ticks the machine every frame.
class AppStateComposer final : public engine::di::IInitializable, public engine::di::ITickable {
 public:
  // The plain states, before any wrapping. Initialize wraps menu, settingsMeta and livesInventory
  // for analytics and links the wrappers, so a new transition for one of these three must use the
  // wrapper and not the field.
  struct States {
    std::shared_ptr<IntroState> intro;
    std::shared_ptr<VersionUpdateState> versionUpdate;
    std::shared_ptr<MenuState> menu;
    std::shared_ptr<GameState> game;
    std::shared_ptr<GameEndInterstitialState> gameEndInterstitial;
    std::shared_ptr<SettingsMetaState> settingsMeta;
    std::shared_ptr<ReloadGameState> reloadGame;
    std::shared_ptr<ProfileSettingsState> profileSettings;
    std::shared_ptr<LivesInventoryState> livesInventory;
  };
  // One trigger can serve several transitions, so its effect depends on the current state: forward
  // goes from menu to game but closes the settings.
  struct Triggers {
    std::shared_ptr<TutorialTrigger> tutorial;
    std::shared_ptr<VersionUpdateTrigger> versionUpdate;
    std::shared_ptr<Calmorren::Game::ForwardTrigger> forward;
    std::shared_ptr<SettingsTrigger> settings;
    std::shared_ptr<GlimoShopTrigger> glimoShop;
    std::shared_ptr<ReturnToMenuConfirmedTrigger> returnToMenuConfirmed;
    std::shared_ptr<BackTrigger> back;
    std::shared_ptr<ReloadGameSceneTrigger> reloadGameScene;
    std::shared_ptr<ProfileSettingsTrigger> profileSettings;
    std::shared_ptr<LivesInventoryTrigger> livesInventory;
  };

  AppStateComposer(States states, std::shared_ptr<GlimoShopLayer> shopLayer,
                   std::shared_ptr<GlimoShopOverlayLayer> shopOverlayLayer,
                   std::shared_ptr<analytics::IAnalyticsService> analyticsService, Triggers triggers,
                   std::shared_ptr<flow::AppStateMachine> appStateMachine, std::shared_ptr<flow::FlowContext> context);

  // Dereferences the machine, the context and both shop layers, so none of them may be null.
  void Initialize() override;
  void Tick() override;
  [[nodiscard]] const std::shared_ptr<flow::AppState>& GetInitialAppStateBasedOnScene() const;

 private:
  // Must stay declared before initialState_, which the constructor copies from states_.intro;
  // members are initialised in declaration order.
  States states_;
  std::shared_ptr<GlimoShopLayer> shopLayer_;
  std::shared_ptr<GlimoShopOverlayLayer> shopOverlayLayer_;
  std::shared_ptr<analytics::IAnalyticsService> analyticsService_;
  Triggers triggers_;
  std::shared_ptr<flow::AppStateMachine> machine_;
  std::shared_ptr<flow::FlowContext> context_;
  // Stored as the base type so that the getter can return a reference to it. Returning
  // states_.intro there would convert it to a temporary pointer and leave the reference dangling.
  std::shared_ptr<flow::AppState> initialState_;
};

}  // namespace app

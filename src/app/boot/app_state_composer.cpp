/*
 * Builds five layers of states and joins them with the two shop layers in one state machine.
 * Initialize comes first: it wraps three states for screen analytics, links states by triggers,
 * registers the layers, starts the machine and publishes it through the flow context. From then on
 * Tick passes the frame time to the machine. A state that appears in two layers is handed to both
 * as the same shared object.
 */
#include "app/boot/app_state_composer.h"

#include <utility>

#include "app/api/app_state_with_screen_analytics_decorator.h"
#include "engine/runtime/player_loop.h"
#include "flow/app_state_layer_builder.h"
#include "flow/app_state_machine_provider.h"

namespace app {

AppStateComposer::AppStateComposer(States states, std::shared_ptr<GlimoShopLayer> shopLayer,
                                   std::shared_ptr<GlimoShopOverlayLayer> shopOverlayLayer,
                                   std::shared_ptr<analytics::IAnalyticsService> analyticsService, Triggers triggers,
                                   std::shared_ptr<flow::AppStateMachine> appStateMachine,
                                   std::shared_ptr<flow::FlowContext> context)
    : states_(std::move(states)),
      shopLayer_(std::move(shopLayer)),
      shopOverlayLayer_(std::move(shopOverlayLayer)),
      analyticsService_(std::move(analyticsService)),
      triggers_(std::move(triggers)),
      machine_(std::move(appStateMachine)),
      context_(std::move(context)),
      initialState_(states_.intro) {}

const std::shared_ptr<flow::AppState>& AppStateComposer::GetInitialAppStateBasedOnScene() const {
  return initialState_;
}

// The order the transitions are made in decides which of two requests in
// one frame wins, so it is kept exactly as below.
void AppStateComposer::Initialize() {
  using analytics::ScreenSourceType;
  using analytics::ScreenType;
  using Builder = flow::AppStateLayerBuilder;
  // Each call makes a new wrapper, so the results are kept in locals and reused below. Wrapping
  // the same state again for its own layer would give the machine two separate objects for one
  // screen.
  const auto decorate = [this](std::shared_ptr<flow::AppState> state,
                               ScreenType type) -> std::shared_ptr<flow::AppState> {
    return std::make_shared<AppStateWithScreenAnalyticsDecorator>(std::move(state), type, ScreenSourceType::menu,
                                                                  analyticsService_);
  };
  const auto menu = decorate(states_.menu, ScreenType::MenuScreen);
  const auto settings = decorate(states_.settingsMeta, ScreenType::SettingsMetaScreen);
  const auto livesInventory = decorate(states_.livesInventory, ScreenType::LivesInventoryScreen);
  const auto& shopMenuLayer = shopLayer_->Value();
  const auto& shopOverlay = shopOverlayLayer_->Value();
  const auto& t = triggers_;

  const auto intro = GetInitialAppStateBasedOnScene();
  // The forward trigger means a different step in each state: intro to menu, menu to game,
  // interstitial to menu, reload back to game. The intro has three ways out, so the trigger fired
  // there picks the menu, the version update or, for the tutorial, the game without a stop in the
  // menu.
  auto application = Builder::New(intro, "Application Layer")
                         .Connect(intro, menu, t.forward)
                         .Connect(intro, states_.versionUpdate, t.versionUpdate)
                         .Connect(intro, states_.game, t.tutorial)
                         .Connect(menu, states_.game, t.forward)
                         .Connect(menu, settings, t.settings)
                         .Connect(menu, *shopMenuLayer, t.glimoShop)
                         .Connect(menu, states_.profileSettings, t.profileSettings)
                         .Connect(menu, livesInventory, t.livesInventory)
                         .Connect(states_.game, states_.gameEndInterstitial, t.returnToMenuConfirmed)
                         .Connect(states_.game, states_.reloadGame, t.reloadGameScene)
                         .Connect(states_.game, livesInventory, t.livesInventory)
                         .Connect(states_.gameEndInterstitial, menu, t.forward)
                         .Connect(states_.reloadGame, states_.game, t.forward)
                         .Build();
  // Settings are left by the forward trigger, while the version update, profile and lives layers
  // below use back for their exit.
  auto settingsLayer = Builder::New(settings, "Settings Layer").Exit(settings, t.forward).Build();
  auto versionUpdateLayer = Builder::New(states_.versionUpdate, "Version Update Layer")
                                .Connect(states_.versionUpdate, menu, t.returnToMenuConfirmed)
                                .Exit(states_.versionUpdate, t.back)
                                .Build();
  auto profileLayer = Builder::New(states_.profileSettings, "Profile Settings Layer")
                          .Connect(states_.profileSettings, menu, t.returnToMenuConfirmed)
                          .Exit(states_.profileSettings, t.back)
                          .Build();
  // Both the menu and the game lead to this state, through the same wrapped object. Back is given
  // twice, first as a transition to the menu and then as an exit from the layer, so swapping these
  // calls changes the order in which the two are made.
  auto livesInventoryLayer = Builder::New(livesInventory, "Lives Inventory Layer")
                                 .Connect(livesInventory, menu, t.back)
                                 .Connect(livesInventory, *shopOverlay, t.glimoShop)
                                 .Exit(livesInventory, t.back)
                                 .Build();

  // AddLayers registers its arguments in reverse: the application layer
  // comes first in the registry and is the one Start pushes.
  machine_->AddLayers(
      {shopMenuLayer, shopOverlay, settingsLayer, profileLayer, versionUpdateLayer, livesInventoryLayer, application});
  // The start is not awaited: Initialize goes on at once, and the provider is set on the context
  // whether or not the intro has finished entering.
  machine_->Start().Forget();
  context_->AppStateMachineProvider = std::make_shared<flow::AppStateMachineProvider>(machine_);
}

// Does nothing without a machine.
void AppStateComposer::Tick() {
  if (machine_) machine_->Tick(static_cast<float>(engine::PlayerLoop::Current().time().delta_time()));
}

}  // namespace app

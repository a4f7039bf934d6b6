/*
 * Assembles one level's layer from ready-made states and triggers and hands it to the
 * application's state machine. Initialize runs the build, which wraps the visible screens in
 * analytics decorators, joins them with triggers, adds the level's two shop layers and then pushes
 * the level's own layer. Dispose takes the same three layers out again. Both ends share
 * gameplayLayer_, which the build sets and Dispose reads to learn whether there is anything to
 * remove.
 */
#include "level/flow/gameplay_state_composer.h"

#include "app/api/app_state_with_screen_analytics_decorator.h"
#include "flow/app_state_layer_builder.h"

namespace level::gameplay {

GameplayStateComposer::GameplayStateComposer(GameplayStates states, GameplayLayerTriggers triggers,
                                             std::shared_ptr<::flow::AppStateMachine> appStateMachine,
                                             std::shared_ptr<GlimoShopOverlayLayer> shopOverlayLayer,
                                             std::shared_ptr<GlimoLoseOfferPurchaseLayer> loseOfferPurchaseLayer,
                                             std::shared_ptr<analytics::IAnalyticsService> analyticsService)
    : states_(std::move(states)),
      triggers_(std::move(triggers)),
      appStateMachine_(std::move(appStateMachine)),
      shopOverlayLayer_(std::move(shopOverlayLayer)),
      loseOfferPurchaseLayer_(std::move(loseOfferPurchaseLayer)),
      analyticsService_(std::move(analyticsService)) {}

// Returns a new decorator on each call, so the build wraps a state once and names that one pointer
// in all its edges. Wrapping settings a second time would give the builder a different object from
// the one main leads to.
std::shared_ptr<::flow::AppState> GameplayStateComposer::WithScreenAnalytics(std::shared_ptr<::flow::AppState> state,
                                                                             analytics::ScreenType screen) const {
  return std::make_shared<app::AppStateWithScreenAnalyticsDecorator>(
      std::move(state), screen, analytics::ScreenSourceType::gameplay, analyticsService_);
}

// The same trigger means different things by current state: forward goes initial to prepare,
// prepare to main, and either confirmation to lose. Leaving by the menu runs main, settings,
// confirmExit, lose on the triggers settings, returnToMenuAttempted, forward.
void GameplayStateComposer::BuildGameplayStateMachine() {
  using analytics::ScreenType;
  // These two stay undecorated, so passing through them reports no screen from here. The
  // base-class type matches what WithScreenAnalytics returns for the others.
  const std::shared_ptr<::flow::AppState> initial = states_.initial;
  const std::shared_ptr<::flow::AppState> prepare = states_.prepare;
  const auto main = WithScreenAnalytics(states_.main, ScreenType::GameScreen);
  const auto win = WithScreenAnalytics(states_.win, ScreenType::WinGameScreen);
  const auto settings = WithScreenAnalytics(states_.settings, ScreenType::SettingsGameScreen);
  const auto lose = WithScreenAnalytics(states_.lose, ScreenType::LoseGameScreen);
  const auto confirmExit = WithScreenAnalytics(states_.confirmExit, ScreenType::SettingsConfirmExitGameScreen);
  const auto confirmRestart = WithScreenAnalytics(states_.confirmRestart, ScreenType::SettingsConfirmRestartGameScreen);

  // No edge on "lose-revivable", "lose", "revive", "back",
  // "restart-confirmed", "lose-offer-purchase" or "lose-offer-completed":
  // the level is lost only through the settings' confirmations.
  gameplayLayer_ = ::flow::AppStateLayerBuilder::New(initial, "Gameplay Layer")
                       .Connect(initial, prepare, triggers_.forward)
                       .Connect(prepare, main, triggers_.forward)
                       .Connect(main, win, triggers_.win)
                       .Connect(main, *shopOverlayLayer_->Value(), triggers_.shop)
                       .Connect(main, settings, triggers_.settings)
                       .Connect(settings, main, triggers_.backward)
                       .Connect(settings, confirmExit, triggers_.returnToMenuAttempted)
                       .Connect(settings, confirmRestart, triggers_.restartLevelAttempted)
                       .Connect(confirmExit, settings, triggers_.backward)
                       .Connect(confirmExit, lose, triggers_.forward)
                       .Connect(confirmRestart, settings, triggers_.backward)
                       .Connect(confirmRestart, lose, triggers_.forward)
                       .Add(win)
                       .Add(lose)
                       .Build();
  // The shop layers are only added, not pushed. They go in ahead of the level's layer because main
  // has an edge to the shop overlay.
  appStateMachine_->AddLayers({loseOfferPurchaseLayer_->Value()});
  appStateMachine_->AddLayers({shopOverlayLayer_->Value()});
  // The push is not awaited, so Initialize may return before the layer's first state has been
  // entered.
  appStateMachine_->AddAndPushLayer(gameplayLayer_).Forget();
}

void GameplayStateComposer::Dispose() {
  // Null means the build never ran or an earlier Dispose already did the work, so a repeated call
  // removes nothing.
  if (!gameplayLayer_) return;
  appStateMachine_->RemoveLayer(gameplayLayer_).Forget();
  // The level's own shop layers go with it, or every level played would
  // leave two more in the registry.
  appStateMachine_->RemoveLayer(shopOverlayLayer_->Value()).Forget();
  appStateMachine_->RemoveLayer(loseOfferPurchaseLayer_->Value()).Forget();
  // Clearing the pointer is what makes a second Dispose a no-op, and GameplayLayer() gives null
  // from here on.
  gameplayLayer_.reset();
}

}  // namespace level::gameplay

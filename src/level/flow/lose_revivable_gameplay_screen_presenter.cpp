/*
 * Drives the lose-revivable screen through a queue of steps built from the game-end configuration.
 * Enter fetches the view, fills it, shows the first step and subscribes to its buttons. Each close
 * tap uses up one queued step, and only when none is left does it raise CloseClicked; revive and
 * try again raise their events at once. The view pointer is held between Enter and Exit, and the
 * step methods depend on it.
 */
#include "level/flow/lose_revivable_gameplay_screen_presenter.h"

#include "engine/async/awaitables.h"
#include "engine/runtime/log.h"
#include "level/level_end_conditions.h"

namespace level::gameplay {

namespace {

// Gap between the lose banner sound and the lose sound that follows it.
constexpr double kLoseSoundDelaySeconds = 0.4;

// Used for the error log only. A value outside the enum gets past the switch and is printed as its
// number, so 7 gives "7".
std::string StepsName(app::LoseFlowStepConfig config) {
  switch (config) {
    case app::LoseFlowStepConfig::Both: return "Both";
    case app::LoseFlowStepConfig::Continue: return "Continue";
    case app::LoseFlowStepConfig::Prompt: return "Prompt";
  }
  return std::to_string(static_cast<int>(config));
}

}  // namespace

bool LoseRevivableGameplayScreenPresenter::LostByForce() const {
  // dynamic_cast of a null pointer gives null, so a missing reason answers false, just like a
  // reason of another type.
  return dynamic_cast<const ForceLevelEndCondition*>(services_.levelProgression->GetLoseReason().get()) != nullptr;
}

app::GameEndFlow LoseRevivableGameplayScreenPresenter::GameEndFlowConfig() {
  // Without a record the built-in defaults apply rather than nothing.
  return services_.gameEndFlowConfigSource->Load().Result.value_or(app::GameEndFlow{});
}

engine::Task<> LoseRevivableGameplayScreenPresenter::Enter() {
  ILoseRevivableGameplayScreen* screen = co_await services_.screenHandle->GetInstanceAsync();
  // Must be set before SetLoseReason and SetCurrentStep, which use the pointer without checking
  // it.
  screenInstance_ = screen;
  SetLoseReason();
  services_.livesWidget->Enter(screen->LivesWidget());
  services_.coinsWidget->Enter(screen->CoinsWidget()).Forget();
  SetUpLoseSteps();
  // SetUpLoseSteps leaves at least one step in the queue, so front() is valid here.
  const LoseFlowStep first = loseStepsRemaining_.front();
  loseStepsRemaining_.pop_front();
  SetCurrentStep(first);
  const app::GameEndFlow config = GameEndFlowConfig();
  screen->SetTryAgainButtonVisibility(config.enableTryAgain);
  // The price is looked up by the number of revives already used in this level.
  screen->SetRevivePrice(services_.playOnService->GetRevivePrice(services_.levelProgression->RevivesCount()));
  screen->SetCamera(services_.gameCamera->Camera());
  handlers_.push_back(screen->CloseButtonClicked().Subscribe([this] { OnCloseClicked(); }));
  handlers_.push_back(screen->ReviveButtonClicked().Subscribe([this] { OnReviveClicked(); }));
  handlers_.push_back(screen->ClickedCoinsWidget().Subscribe([this] { OnCoinsWidgetWidgetClicked(); }));
  handlers_.push_back(screen->AdsButtonClicked().Subscribe([this] { OnTryAgainClicked(); }));
  // Not awaited, so the pause between the two sounds does not hold back the opening of the screen.
  PlayLoseSounds().Forget();
  screen->Open(false);
}

void LoseRevivableGameplayScreenPresenter::SetLoseReason() {
  if (LostByForce()) {
    screenInstance_->SetLoseReason(ILoseRevivableGameplayScreen::LoseReason::Force);
    return;
  }
  engine::Log::Error("Lose reason is null. We shouldn't reach this point without a reason");
}

void LoseRevivableGameplayScreenPresenter::SetUpLoseSteps() {
  loseStepsRemaining_.clear();
  const app::LoseFlowStepConfig steps = GameEndFlowConfig().loseFlowSteps;
  using Config = app::LoseFlowStepConfig;
  if (steps == Config::Both || steps == Config::Continue) loseStepsRemaining_.push_back(LoseFlowStep::Continue);
  // The prompt warns about losing a life, so it is left out while infinite lives are active. Both
  // gives Continue then Prompt, or Continue alone with infinite lives; Prompt with infinite lives
  // gives an empty queue and falls to the default below.
  if ((steps == Config::Both || steps == Config::Prompt) && !services_.userInfiniteLivesService->InfiniteLivesActive())
    loseStepsRemaining_.push_back(LoseFlowStep::Prompt);
  if (loseStepsRemaining_.empty()) {
    engine::Log::Error("Did not find steps for config " + StepsName(steps) + ". Setting a default one");
    loseStepsRemaining_.push_back(LoseFlowStep::Continue);
  }
}

void LoseRevivableGameplayScreenPresenter::SetCurrentStep(LoseFlowStep step) {
  switch (step) {
    case LoseFlowStep::Continue:
      if (LostByForce()) screenInstance_->SetContinueStepOutOfMoves(GameEndFlowConfig().playOn.moves);
      break;
    case LoseFlowStep::Prompt: screenInstance_->SetPromptStep(); break;
  }
}

engine::Task<> LoseRevivableGameplayScreenPresenter::PlayLoseSounds() {
  services_.audioService->StopMusic();
  services_.audioService->PlayLevelLoseBanner();
  co_await engine::Delay(kLoseSoundDelaySeconds);
  services_.audioService->PlayLevelLose();
}

void LoseRevivableGameplayScreenPresenter::ButtonFeedback(bool forward) {
  if (forward)
    services_.audioService->PlayForwardButtonPressed();
  else
    services_.audioService->PlayBackButtonPressed();
  // Outside the if/else: forward and back taps both get the same haptic.
  services_.hapticService->TriggerGlimoType(device::GlimoHapticType::ButtonTap);
}

void LoseRevivableGameplayScreenPresenter::ReportScreenInteraction(analytics::ScreenInteractionType type) {
  services_.analyticsService->ScreenInteraction(analytics::ScreenType::LoseRevivableGameScreen, type);
}

void LoseRevivableGameplayScreenPresenter::OnCloseClicked() {
  ReportScreenInteraction(analytics::ScreenInteractionType::LoseCloseButton);
  ButtonFeedback(false);
  // With Both and no infinite lives, Enter has taken Continue and Prompt remains: the first close
  // tap shows the prompt, the second finds the queue empty and raises CloseClicked.
  if (!loseStepsRemaining_.empty()) {
    const LoseFlowStep next = loseStepsRemaining_.front();
    loseStepsRemaining_.pop_front();
    SetCurrentStep(next);
    return;
  }
  CloseClicked.Raise();
}

void LoseRevivableGameplayScreenPresenter::OnReviveClicked() {
  ReportScreenInteraction(analytics::ScreenInteractionType::LosePlayOnButton);
  ButtonFeedback(true);
  ReviveClicked.Raise();
}

void LoseRevivableGameplayScreenPresenter::OnTryAgainClicked() {
  ReportScreenInteraction(analytics::ScreenInteractionType::LoseRetryButton);
  ButtonFeedback(true);
  TryAgainClicked.Raise();
}

engine::Task<> LoseRevivableGameplayScreenPresenter::Exit() {
  services_.livesWidget->Exit();
  services_.coinsWidget->Exit().Forget();
  // The pointer and the handlers are dropped before the closing is awaited, so taps during the
  // close no longer reach this presenter.
  ILoseRevivableGameplayScreen* screen = std::exchange(screenInstance_, nullptr);
  handlers_.clear();
  // A view the scene has already destroyed is not closed, only released.
  if (screen != nullptr && services_.screenHandle->HasInstance()) co_await screen->CloseAsync();
  // Comes after CloseAsync has finished, because the view must exist until its closing is done.
  services_.screenHandle->DestroyInstance();
}

}  // namespace level::gameplay

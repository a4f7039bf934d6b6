/*
 * Settles a lost level and then waits for one choice. Enter marks the loss, removes the locked
 * lives, reports them and shows the screen before it listens to the buttons. Either button sets
 * choiceMade_ and leads to the menu, a reload of the level or the lives inventory. Only the
 * inventory path comes back, through Resume, which shows the screen again.
 */
#include "level/flow/lose_gameplay_state.h"

#include "engine/async/awaitables.h"

namespace level::gameplay {

namespace {
// Taps in the first 0.1 seconds after the screen has entered reach no handler, because Enter
// subscribes only after this wait.
constexpr double kInputDelaySeconds = 0.1;
}  // namespace

LoseGameplayState::LoseGameplayState(std::shared_ptr<ILoseGameplayScreenPresenter> losePresenter,
                                     std::shared_ptr<app::ReturnToMenuConfirmedTrigger> returnToMenuConfirmedTrigger,
                                     std::shared_ptr<app::ReloadGameSceneTrigger> reloadGameSceneTrigger,
                                     std::shared_ptr<app::ITransitionScreenService> transitionScreenService,
                                     std::shared_ptr<ILevelProgression> levelProgression,
                                     std::shared_ptr<meta::IUserLivesService> userLivesService,
                                     std::shared_ptr<meta::IUserInfiniteLivesService> userInfiniteLivesService,
                                     std::shared_ptr<ITopBarGameplayScreenPresenter> topBarPresenter,
                                     std::shared_ptr<IMainGameplayScreenPresenter> mainPresenter,
                                     std::shared_ptr<app::LivesInventoryTrigger> livesInventoryTrigger,
                                     std::shared_ptr<IGameStartEndAnalyticsService> gameStartEndAnalyticsService)
    : losePresenter_(std::move(losePresenter)),
      returnToMenuConfirmedTrigger_(std::move(returnToMenuConfirmedTrigger)),
      reloadGameSceneTrigger_(std::move(reloadGameSceneTrigger)),
      transitionScreenService_(std::move(transitionScreenService)),
      levelProgression_(std::move(levelProgression)),
      userLivesService_(std::move(userLivesService)),
      userInfiniteLivesService_(std::move(userInfiniteLivesService)),
      topBarPresenter_(std::move(topBarPresenter)),
      mainPresenter_(std::move(mainPresenter)),
      livesInventoryTrigger_(std::move(livesInventoryTrigger)),
      gameStartEndAnalyticsService_(std::move(gameStartEndAnalyticsService)) {}

engine::Task<> LoseGameplayState::Enter() {
  // A choice from an earlier entry leaves the flag set, and both buttons would then be ignored.
  choiceMade_ = false;
  levelProgression_->GameplayStatus().ChangeStatus(IGameplayStatus::Status::Lose);
  // The debug lose switch belongs to the level that ends here.
  levelProgression_->SetForceLose(false);
  // Read before RemoveLockedLives, so that analytics gets the number of lives that were locked
  // when the level was lost.
  const int lostLivesToLog = userLivesService_->LockedLives();
  userLivesService_->RemoveLockedLives();
  gameStartEndAnalyticsService_->HandleGameEnd(analytics::ScreenType::LoseGameScreen, "Lose", lostLivesToLog);
  co_await losePresenter_->Enter();
  co_await engine::Delay(kInputDelaySeconds);
  close_ = losePresenter_->CloseClicked().Subscribe([this] { OnBackToMenu(); });
  tryAgain_ = losePresenter_->TryAgainClicked().Subscribe([this] { OnTryAgain(); });
}

void LoseGameplayState::Resume() {
  AppState::Resume();
  // The subscriptions made in Enter are still held, since only Exit resets them; clearing the flag
  // is what lets the buttons act again.
  choiceMade_ = false;
  losePresenter_->Enter().Forget();
}

engine::Task<> LoseGameplayState::Exit() {
  close_.Reset();
  tryAgain_.Reset();
  return engine::Task<>::CompletedTask();
}

void LoseGameplayState::OnBackToMenu() {
  // std::exchange returns the old value: the first tap gets false and goes on, a second gets true
  // and returns. OnTryAgain shares the flag, so tapping both buttons also counts once.
  if (std::exchange(choiceMade_, true)) return;
  OnClickedReturnToMenuAsync().Forget();
}

engine::Task<> LoseGameplayState::OnClickedReturnToMenuAsync() {
  // The transition screen opens before the level's screens start to leave. The lose screen's exit
  // is awaited too, so the trigger fires only after it has closed.
  co_await transitionScreenService_->OpenTransitionScreen();
  topBarPresenter_->Exit().Forget();
  mainPresenter_->Exit().Forget();
  co_await losePresenter_->Exit();
  returnToMenuConfirmedTrigger_->Fire();
}

bool LoseGameplayState::CanPlayAgain() const {
  // With 0 lives the answer depends on infinite lives alone; with 1 or more it is true either way.
  return userLivesService_->CurrentLives() != 0 || userInfiniteLivesService_->InfiniteLivesActive();
}

void LoseGameplayState::OnTryAgain() {
  if (std::exchange(choiceMade_, true)) return;
  if (CanPlayAgain()) {
    OnTryAgainAsync().Forget();
    return;
  }
  // The screen closes without being awaited, and choiceMade_ stays true until Resume clears it.
  losePresenter_->Exit().Forget();
  livesInventoryTrigger_->Fire();
}

engine::Task<> LoseGameplayState::OnTryAgainAsync() {
  co_await transitionScreenService_->OpenTransitionScreen();
  topBarPresenter_->Exit().Forget();
  mainPresenter_->Exit().Forget();
  reloadGameSceneTrigger_->Fire();
}

}  // namespace level::gameplay

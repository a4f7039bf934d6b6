#include "puzzle/tutorial/first_level_tutorial_service.h"

#include "engine/async/awaitables.h"
#include "engine/runtime/game_object.h"
#include "engine/runtime/log.h"
#include "puzzle/animation/regular_bottle_view.h"
#include "puzzle/presenter/bottle_click_handler.h"
#include "puzzle/presenter/bottle_presenter.h"

namespace puzzle {

using analytics::ScreenInteractionType;
using analytics::ScreenType;

namespace {

// A coroutine of its own, so nothing it uses lives in a closure.
engine::Task<> WaitTap(engine::ObjectRef<BottleClickHandler> clicks, engine::CancellationToken token) {
  if (!clicks) co_return;
  co_await clicks->WaitClick(token);
}

}  // namespace

FirstLevelTutorialService::FirstLevelTutorialService(
    std::shared_ptr<level::ITutorialService> tutorialService, std::shared_ptr<meta::IUserProgression> userProgression,
    std::shared_ptr<level::ILevelProgression> levelProgression,
    std::shared_ptr<app::FirstLevelTutorialConfigScriptableObject> config,
    std::shared_ptr<BottlePresenterDictionary> bottlePresenterDictionary,
    std::shared_ptr<level::TutorialTapScreenPresenter> tutorialTapScreenPresenter,
    std::shared_ptr<level::MainGameplayScreenPresenter> mainGameplayScreenPresenter,
    std::shared_ptr<analytics::IAnalyticsService> analyticsService)
    : tutorialService_(std::move(tutorialService)),
      userProgression_(std::move(userProgression)),
      levelProgression_(std::move(levelProgression)),
      config_(std::move(config)),
      bottlePresenterDictionary_(std::move(bottlePresenterDictionary)),
      tutorialTapScreenPresenter_(std::move(tutorialTapScreenPresenter)),
      mainGameplayScreenPresenter_(std::move(mainGameplayScreenPresenter)),
      analyticsService_(std::move(analyticsService)) {}

void FirstLevelTutorialService::Start() {
  if (!tutorialService_->IsTutorialActive() || userProgression_->CurrentLevelNumber() != 1) return;
  if (!config_ || config_->Steps().empty()) return;
  // Level 1 itself is played only as content from the start: a refused
  // record is passed over (the progress moves past it) or stood in for by a
  // replay. Its steps would hold the player, and every tap but theirs, on
  // bottles of another level.
  if (levelProgression_->IsReplay() || userProgression_->RealLevel() != 0) {
    engine::Log::Warning("The first-level tutorial is left out: level 1 cannot be played, and its steps are for it");
    return;
  }
  cts_.emplace();
  RunTutorialAsync(cts_->Token()).Forget();
}

void FirstLevelTutorialService::Dispose() {
  if (!cts_) return;
  cts_->Cancel();
  cts_.reset();
}

engine::Task<> FirstLevelTutorialService::RunTutorialAsync(engine::CancellationToken token) {
  // The run outlives neither its level nor this service: the first wait
  // ignores the token, so the service is kept until the run ends.
  const auto self = shared_from_this();
  co_await mainGameplayScreenPresenter_->WaitForInstance();
  co_await engine::Delay(kStartDelaySeconds, engine::DelayType::Scaled);
  analyticsService_->SendScreenShown(ScreenType::FirstPourTutorialGameScreen, analytics::ScreenSourceType::gameplay);
  const auto& steps = config_->Steps();
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const auto presenter = bottlePresenterDictionary_->TryGetValue(steps[i].BottleIndex);
    if (!presenter) continue;
    RegularBottleView* view = co_await presenter->WaitView(token);
    if (view->LayerHandler) view->LayerHandler->SetLayer("Selection", true);
    engine::ObjectRef<BottleClickHandler> clicks =
        view->ClickHandler ? view->ClickHandler->GetComponent<BottleClickHandler>() : nullptr;
    co_await tutorialTapScreenPresenter_->Show(view->gameObject(), steps[i].MessageText,
                                               [clicks, token] { return WaitTap(clicks, token); });
    if (i == 0)
      analyticsService_->ScreenInteraction(ScreenType::FirstPourTutorialGameScreen,
                                           ScreenInteractionType::TutorialFirstBottle);
    else if (i == 1)
      analyticsService_->ScreenInteraction(ScreenType::FirstPourTutorialGameScreen,
                                           ScreenInteractionType::TutorialSecondBottle);
    tutorialService_->FinishTutorial();
  }
  tutorialTapScreenPresenter_->Hide();
}

}  // namespace puzzle

/*
 * Runs one tutorial step from start to end. Show works out where the target is drawn, clears the
 * finger and message of a previous target, permits taps on the new one, opens the overlays around
 * it and waits for the caller's condition. Hide removes the overlays at once and lifts the tap
 * restriction.
 */
#include "level/flow/tutorial_tap_screen_presenter.h"

#include <vector>

#include "engine/async/awaitables.h"
#include "engine/async/task_combinators.h"
#include "engine/runtime/game_object.h"
#include "level/api/sorting_data_lookup.h"

namespace level::gameplay {

TutorialTapScreenPresenter::TutorialTapScreenPresenter(
    std::shared_ptr<app::GameCamera> gameCamera, std::shared_ptr<TutorialDimScreenPresenter> dimPresenter,
    std::shared_ptr<TutorialFingerScreenPresenter> fingerPresenter,
    std::shared_ptr<TutorialMessageScreenPresenter> messagePresenter,
    std::shared_ptr<TutorialRaycastFilterService> raycastFilterService)
    : gameCamera_(std::move(gameCamera)),
      dimPresenter_(std::move(dimPresenter)),
      fingerPresenter_(std::move(fingerPresenter)),
      messagePresenter_(std::move(messagePresenter)),
      raycastFilterService_(std::move(raycastFilterService)) {}

// The target is held by reference across every wait and used again at the end, so it must outlive
// the returned task.
engine::Task<> TutorialTapScreenPresenter::Show(engine::GameObject& target, std::string messageTex,
                                                std::function<engine::Task<>()> waitForNextStep) {
  const engine::Camera* camera = gameCamera_->Camera();
  SortingData sorting;
  // Decided before anything is changed, so an unsuitable target leaves the previous step's
  // overlays and permissions as they are.
  if (camera == nullptr ? !TryCollectCanvas(target, sorting) : !TryCreateSortingData(target, *camera, sorting))
    co_return;

  engine::GameObject* previous = currentTutorialObject_.get();
  // Showing the same target again skips the closing and the pause. The dim is not among the hidden
  // screens, so it stays up between targets.
  if (previous != nullptr && previous != &target) {
    std::vector<engine::Task<>> hiding;
    hiding.push_back(fingerPresenter_->HideAsync());
    hiding.push_back(messagePresenter_->HideAsync());
    co_await engine::WhenAll(std::move(hiding));
    co_await engine::Delay(kTargetChangeSeconds);
  }
  currentTutorialObject_ = &target;
  raycastFilterService_->AddPermittedGameObject({&target});

  // For a target at order 10 and distance 5, finger and message get order 11 at distance 4, and
  // the dim gets order 9 at distance 5.
  const SortingData inFront = sorting.AddPlaneDistance(-1).AddSortingOrder(1);
  std::vector<engine::Task<>> showing;
  showing.push_back(dimPresenter_->Show(sorting.AddPlaneDistance(0).AddSortingOrder(-1)));
  const engine::Vector3 position = target.transform().position();
  showing.push_back(fingerPresenter_->Show(position, inFront));
  if (!messageTex.empty()) showing.push_back(messagePresenter_->Show({position.x, position.y}, messageTex, inFront));
  co_await engine::WhenAll(std::move(showing));

  co_await waitForNextStep();
  // The overlays and the filter stay in place after the step, so taps remain blocked until another
  // Show permits a target or Hide disposes the filter.
  raycastFilterService_->RemovePermittedGameObject({&target});
}

void TutorialTapScreenPresenter::Hide() {
  dimPresenter_->Hide();
  fingerPresenter_->Hide();
  messagePresenter_->Hide();
  raycastFilterService_->Dispose();
}

}  // namespace level::gameplay

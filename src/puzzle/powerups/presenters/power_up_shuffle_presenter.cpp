/*
 * Plays the shuffle states of one bottle on its view. Initialize waits for the view, catches up
 * with a model that is already pending and then follows the model's events. The pending and
 * shuffle animations go through the bottle's task sequence, while a discard plays at once. A tap
 * calls the model's Perform, and the Performed event comes back here to queue Shuffle.
 */
#include "puzzle/powerups/presenters/power_up_shuffle_presenter.h"

#include <fmt/format.h>

#include "engine/runtime/game_object.h"
#include "engine/runtime/log.h"
#include "puzzle/animation/bottle_shuffle_animation.h"
#include "puzzle/animation/regular_bottle_view.h"
#include "puzzle/controllers/tasks_group.h"

namespace puzzle {

PowerUpShufflePresenter::PowerUpShufflePresenter(std::shared_ptr<TasksGroupService> tasksGroupService)
    : tasksGroupService_(std::move(tasksGroupService)) {}

PowerUpShufflePresenter::~PowerUpShufflePresenter() { Dispose(); }

// The presenter must already be owned by a shared_ptr, since shared_from_this throws otherwise.
engine::Task<> PowerUpShufflePresenter::Initialize(std::shared_ptr<PowerUpShuffleModel> inModel,
                                                   std::shared_ptr<BottleModel> inBottleModel,
                                                   std::shared_ptr<BottlePresenter> inBottlePresenter) {
  // Kept alive across the wait for the view.
  const auto self = shared_from_this();
  model_ = std::move(inModel);
  bottleModel_ = std::move(inBottleModel);
  bottlePresenter_ = std::move(inBottlePresenter);
  // Without a model or a bottle presenter the work ends here: nothing is subscribed, and the
  // presenter stays idle.
  if (!bottlePresenter_ || !model_) co_return;
  bottleView_ = co_await bottlePresenter_->WaitView();
  animationSequence_ =
      tasksGroupService_->GetOrCreateSequence<BottleTasksGroup>(static_cast<int>(model_->BottleIndex()), true);
  // The model may have become pending during the wait for the view, when nothing was subscribed
  // yet. Without this call that Pendied would be missed and taps on the bottle would do nothing.
  if (model_->IsPending()) OnPendied();
  engine::Log::Info("Presenter Initialized");
  using Handler = std::function<void(PowerUpShuffleModel&)>;
  // The handlers hold a bare this. That works because the subscriptions are a member, which
  // Dispose clears and the destructor calls Dispose.
  modelSubscriptions_.emplace_back(model_->Discarded, Handler([this](PowerUpShuffleModel&) { OnDiscarded(); }));
  modelSubscriptions_.emplace_back(model_->Pendied, Handler([this](PowerUpShuffleModel&) { OnPendied(); }));
  modelSubscriptions_.emplace_back(model_->Performed, Handler([this](PowerUpShuffleModel&) { OnPerformed(); }));
}

void PowerUpShufflePresenter::ListenToClicks() {
  // Drops the earlier subscription first, so a repeated Pendied does not make one tap call Perform
  // twice.
  StopListeningToClicks();
  if (!bottleView_ || !bottleView_->ClickHandler) return;
  clickHandler_ = bottleView_->ClickHandler->GetComponent<BottleClickHandler>();
  if (!clickHandler_) return;
  clickSubscription_ = clickHandler_->OnClicked.Subscribe([this] { OnClicked(); });
}

void PowerUpShufflePresenter::StopListeningToClicks() {
  clickSubscription_.Reset();
  clickHandler_.reset();
}

void PowerUpShufflePresenter::OnPendied() {
  ListenToClicks();
  if (!bottleView_ || !bottleView_->BottleShuffleAnimation) return;
  engine::ObjectRef<BottleShuffleAnimation> animation = bottleView_->BottleShuffleAnimation;
  animation->SetIsSelected(bottleModel_->IsSelected());
  // The step holds the animation and not the presenter, and checks it again when its turn comes,
  // because the view may be gone by then.
  animationSequence_->Enqueue([animation]() -> engine::Task<> {
    if (animation) co_await animation->Pending();
  });
}

void PowerUpShufflePresenter::OnClicked() {
  engine::Log::Info(fmt::format("OnClicked: {0}", ToString(*model_)));
  // When the model refuses, the tap subscription stays, so the player can tap again; Performed,
  // Discarded or Dispose ends it.
  model_->Perform();
}

void PowerUpShufflePresenter::OnDiscarded() {
  StopListeningToClicks();
  // Started directly instead of queued, so calling off does not wait behind steps still in the
  // sequence.
  if (bottleView_ && bottleView_->BottleShuffleAnimation) bottleView_->BottleShuffleAnimation->Discard().Forget();
}

void PowerUpShufflePresenter::OnPerformed() {
  StopListeningToClicks();
  // A weak reference, so a waiting step does not keep the presenter alive. If the presenter is
  // gone when the step runs, it does nothing; once Shuffle has started, its self holds the
  // presenter to the end.
  std::weak_ptr<PowerUpShufflePresenter> weak = weak_from_this();
  animationSequence_->Enqueue([weak]() -> engine::Task<> {
    if (const auto self = weak.lock()) co_await self->Shuffle();
  });
}

engine::Task<> PowerUpShufflePresenter::Shuffle() {
  const auto self = shared_from_this();
  if (bottleView_ && bottleView_->BottleShuffleAnimation) co_await bottleView_->BottleShuffleAnimation->Shuffle();
  // The liquid takes its new order only after the animation has finished, although the model
  // changed earlier.
  if (bottlePresenter_) bottlePresenter_->Shuffle();
}

void PowerUpShufflePresenter::Dispose() {
  StopListeningToClicks();
  modelSubscriptions_.clear();
}

}  // namespace puzzle

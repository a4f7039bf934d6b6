/*
 * Connects an ad-locked bottle's view to its model. Initialize waits for the view, then wires the
 * click handler and the model's events. A click calls TryUnlock, and the model's OnUnlocked event
 * puts three steps on the bottle's queue: block, play the animation, unblock.
 */
#include "puzzle/mechanics/presenters/bottle_ads_presenter.h"

#include <functional>

#include "puzzle/animation/regular_bottle_view.h"
#include "puzzle/mechanics/mechanic_blockers.h"

namespace puzzle {

BottleAdsPresenter::BottleAdsPresenter(std::shared_ptr<TasksGroupService> tasksGroupService,
                                       std::shared_ptr<meta::AudioService> audioService)
    : tasksGroupService_(std::move(tasksGroupService)), audioService_(std::move(audioService)) {}

BottleAdsPresenter::~BottleAdsPresenter() { clickSubscription_.Reset(); }

engine::Task<> BottleAdsPresenter::Initialize(std::shared_ptr<BottleAdsModel> inModel,
                                              std::shared_ptr<BottleModel> inBottleModel,
                                              std::shared_ptr<BottlePresenter> bottlePresenter,
                                              engine::CancellationToken token) {
  model_ = std::move(inModel);
  bottleModel_ = std::move(inBottleModel);
  // Keeps the presenter alive across the wait below, since its members are written afterwards.
  const auto keepAlive = shared_from_this();
  co_await bottlePresenter->WaitViewAvailable(token);
  RegularBottleView* view = bottlePresenter->View();
  // Without a view nothing gets subscribed, so neither clicks nor an unlock reach this presenter.
  if (view == nullptr) co_return;
  adsView_ = &view->Ads();
  adsView_->Initialize();
  adsAnimation_ = view->AdsAnimation;
  if (view->ClickHandler) clickHandler_ = view->ClickHandler->GetComponent<BottleClickHandler>();
  unlocked_ = engine::Subscription(
      model_->OnUnlocked, std::function<void(BottleAdsModel&)>([this](BottleAdsModel& m) { OnUnlocked(m); }));
  tryUnlock_ =
      engine::Subscription(model_->OnTryUnlock, std::function<void(BottleAdsModel&)>([](BottleAdsModel&) {}));
  if (clickHandler_) clickSubscription_ = clickHandler_->OnClicked.Subscribe([this] { OnClicked(); });
}

void BottleAdsPresenter::OnClicked() {
  if (model_ && !model_->IsUnlocked()) model_->TryUnlock();
}

void BottleAdsPresenter::OnUnlocked(BottleAdsModel& model) {
  // The queue is looked up by bottle index, so the animation waits for steps already queued for
  // that bottle. The true flag matters only if this call creates the queue.
  const auto queue = tasksGroupService_->GetOrCreateSequence<BottleTasksGroup>(model.BottleIndex(), true);
  // The steps hold a weak reference, so waiting in the queue does not keep the presenter alive;
  // once it is gone they do nothing.
  const std::weak_ptr<BottleAdsPresenter> weak = weak_from_this();
  queue->Enqueue([weak]() -> engine::Task<> {
    if (const auto self = weak.lock()) self->BlockPush();
    co_return;
  });
  queue->Enqueue([weak]() -> engine::Task<> {
    const auto self = weak.lock();
    if (!self || !self->adsAnimation_) co_return;
    const auto audio = self->audioService_;
    auto play = self->adsAnimation_->SetSfxCallback([audio] { audio->PlayBottleAd(); }).Play(self->lifetime_.Token());
    co_await play;
  });
  // A step of its own, because the queue goes on after a step that fails or is cancelled: an
  // animation ended that way is still followed by the unblock.
  queue->Enqueue([weak]() -> engine::Task<> {
    if (const auto self = weak.lock()) self->UnblockPush();
    co_return;
  });
}

// Differs in owner and label from the token BottleAdsController holds for the same bottle.
BlockerToken BottleAdsPresenter::Token() const { return OwnerToken(this, "BottleAdsPresenter"); }

void BottleAdsPresenter::BlockPush() {
  if (bottleModel_) BlockBottle(*bottleModel_, Token());
}

void BottleAdsPresenter::UnblockPush() {
  if (bottleModel_) UnblockBottle(*bottleModel_, Token());
}

}  // namespace puzzle

/*
 * Drives one order slot as a chain of asynchronous steps: show a view, take a bottle in, swap the
 * view for the next order, or open a locked slot after a video. Initialize loads the first view
 * directly; after that Place, Done and a granted video only queue steps on the slot's sequence,
 * and the Do methods carry them out. The steps share view_ and colorId_, which describe what the
 * slot shows now. Queued steps hold the presenter weakly, while a running one holds it strongly
 * until it ends. Dispose cancels waits tied to lifetime_, gives the sequence back and removes the
 * view.
 */
#include "puzzle/mechanics/presenters/order_presenter.h"

#include <exception>

#include <fmt/format.h>

#include "ads/api/placements.h"
#include "engine/runtime/game_object.h"
#include "engine/runtime/log.h"
#include "puzzle/animation/regular_bottle_view.h"
#include "puzzle/presenter/bottle_presenter.h"

namespace puzzle {

// The colour plate is loaded here once, and a load without a result leaves a default plate. Only
// the debug view reads it.
OrderPresenter::OrderPresenter(std::shared_ptr<OrderPrefabHandles> gameplayPrefabHandles,
                               std::shared_ptr<Calmorren::Data::IDataSource<ColorsPlateConfig>> colorsPlateConfig,
                               std::shared_ptr<BottlePresenterDictionary> bottlePresenterDictionary,
                               std::shared_ptr<TasksGroupService> tasksGroupService,
                               std::shared_ptr<ads::IAdManager> adManager,
                               std::shared_ptr<analytics::IMetaDataAnalytics> metaDataAnalytics,
                               std::shared_ptr<device::IHapticService> hapticService,
                               std::shared_ptr<device::INotificationTip> notificationTip,
                               std::shared_ptr<meta::AudioService> audioService,
                               std::shared_ptr<BottleModelDictionary> bottleModelDictionary)
    : gameplayPrefabHandles_(std::move(gameplayPrefabHandles)),
      colorsPlateConfig_(colorsPlateConfig->Load().Result.value_or(ColorsPlateConfig{})),
      bottlePresenterDictionary_(std::move(bottlePresenterDictionary)),
      tasksGroupService_(std::move(tasksGroupService)),
      video_{std::move(adManager), std::move(metaDataAnalytics), std::move(notificationTip)},
      hapticService_(std::move(hapticService)),
      audioService_(std::move(audioService)),
      bottleModelDictionary_(std::move(bottleModelDictionary)) {}

// The click callback captures a plain `this`, so the subscription must not outlive the presenter.
OrderPresenter::~OrderPresenter() { clickSubscription_.Reset(); }

engine::Task<> OrderPresenter::Initialize(int index, std::shared_ptr<BottleOrderSlotModel> model,
                                          OrderLayoutView* orderLayoutView, engine::CancellationToken token) {
  // Needs the presenter to be owned by a shared_ptr; the copy keeps it alive across the awaits
  // below.
  const auto keepAlive = shared_from_this();
  orderLayoutView_ = orderLayoutView;
  index_ = index;
  model_ = std::move(model);
  colorId_ = model_->ColorId();
  isAvailable_ = model_->IsAvailable();
  // Enqueue drops steps while there is no sequence, so it is fetched before the view load can
  // suspend. Dispose releases it by the same group type and index.
  sequence_ = tasksGroupService_->GetOrCreateSequence<OrderTasksGroup>(index_, true);
  OrderView* view = co_await LoadView(colorId_, isAvailable_);
  view_ = view;
  PutInSlot(*view);
  view->Initialize();
  // A view may have no click handler, and then the slot takes no taps.
  clickHandler_ = view->ClickHandler();
  if (clickHandler_) clickSubscription_ = clickHandler_->OnClicked.Subscribe([this] { OnClick(); });
  // The first placement plays no sound.
  view->Place(token).Forget();
}

// Picks the prefab by state first and colour second: a locked slot gets the ad view whatever its
// colour, an open one with a negative id the empty view, and any other the view of its colour.
// With 8 colour views, id 8 makes `at` throw, which leads to the debug view just as a prefab that
// cannot be made does.
engine::Task<OrderView*> OrderPresenter::LoadView(int colorId, bool isAvailable) {
  engine::Transform* parent = orderLayoutView_ ? &orderLayoutView_->transform() : nullptr;
  OrderView* view = nullptr;
  bool failed = false;
  try {
    // An open slot without an order shows the empty slot, not the debug view.
    assetSourceHandler_ = !isAvailable  ? gameplayPrefabHandles_->OrderAdsView
                          : colorId < 0 ? gameplayPrefabHandles_->EmptyOrderView
                                        : gameplayPrefabHandles_->OrdersView.at(static_cast<std::size_t>(colorId));
    view = co_await InstantiateOrderView(assetSourceHandler_, parent);
  } catch (const std::exception& error) {
    engine::Log::Exception(error);
    failed = true;
  }
  // C++ forbids co_await inside a catch block, so the handler only sets a flag and the fallback is
  // loaded here. An exception from this second load is not caught and reaches whoever awaits
  // LoadView.
  if (failed) {
    assetSourceHandler_ = gameplayPrefabHandles_->DebugOrderView;
    view = co_await InstantiateOrderView(assetSourceHandler_, parent);
    view->SetDebugColor(colorsPlateConfig_.GetColorConfig(colorId).Color, colorId);
  }
  engine::Log::Info(fmt::format("Checked null error, View: {0} Layout: {1}", view->gameObject().name(),
                                orderLayoutView_ ? orderLayoutView_->gameObject().name() : std::string("null")));
  if (parent != nullptr) view->transform().SetParent(parent, true);
  co_return view;
}

// Without a layout the view stays where it was created. index_ is the place in the row, counted
// from 0.
void OrderPresenter::PutInSlot(OrderView& view) const {
  if (orderLayoutView_)
    view.transform().set_position(orderLayoutView_->GetSlotPosition(static_cast<std::size_t>(index_)));
}

// A step is silently dropped before Initialize and after Dispose, so a `placed` callback passed to
// Place at such a time is not called.
void OrderPresenter::Enqueue(std::function<engine::Task<>()> step) {
  if (sequence_) sequence_->Enqueue(std::move(step));
}

// Queues two steps, so the callback has its own turn behind the placement. It does not depend on
// the presenter: if that has gone, the first step does nothing and the second still calls
// `placed`, which must therefore hold a function.
void OrderPresenter::Place(std::int32_t colorId, bool isAvailable, std::function<void()> placed) {
  const std::weak_ptr<OrderPresenter> weak = weak_from_this();
  Enqueue([weak, colorId, isAvailable]() -> engine::Task<> {
    if (const auto self = weak.lock()) co_await self->DoPlace(colorId, isAvailable);
  });
  Enqueue([placed = std::move(placed)]() -> engine::Task<> {
    placed();
    co_return;
  });
}

engine::Task<> OrderPresenter::DoPlace(int colorId, bool isAvailable) {
  const auto keepAlive = shared_from_this();
  // A negative id means the slot shows no order, so that view plays its hide animation first.
  // Going from -1 to 3 waits for the hide and then places view 3 with a sound; going from 2 to -1
  // skips both the hide and the sound.
  if (colorId_ < 0 && view_) co_await view_->AdHide(lifetime_.Token());
  // The old view goes before the new one loads, so view_ is null during the load and the two never
  // share the slot.
  DestroyView();
  colorId_ = colorId;
  OrderView* view = co_await LoadView(colorId, isAvailable);
  view_ = view;
  view->Initialize();
  PutInSlot(*view);
  if (colorId >= 0) audioService_->PlayOrderPlace();
  co_await view->Place(lifetime_.Token());
}

void OrderPresenter::Done(std::int32_t, BottleModel& bottleModel) {
  // Presenter and model are looked up now and held by the step, so neither the `bottleModel`
  // reference nor the dictionary entries have to last until its turn comes. Either may be null,
  // which DoDone checks.
  auto bottlePresenter = bottlePresenterDictionary_->TryGetValue(bottleModel.BottleIndex());
  auto bottle = bottleModelDictionary_->TryGetValue(bottleModel.BottleIndex());
  const std::weak_ptr<OrderPresenter> weak = weak_from_this();
  Enqueue([weak, bottlePresenter, bottle]() -> engine::Task<> {
    if (const auto self = weak.lock()) co_await self->DoDone(bottlePresenter, bottle);
  });
}

engine::Task<> OrderPresenter::DoDone(std::shared_ptr<BottlePresenter> bottlePresenter,
                                      std::shared_ptr<BottleModel> bottleModel) {
  const auto keepAlive = shared_from_this();
  if (bottlePresenter) {
    // The bottle may still be in the middle of its own animation; the flight starts only after
    // that.
    co_await bottlePresenter->WaitBusy(lifetime_.Token());
    audioService_->PlayBottleFlyToOrder();
    RegularBottleView* bottleView = bottlePresenter->View();
    // The delivered bottle has left play: on its way over the board it
    // must not catch the taps meant for the bottles it passes.
    if (bottleView != nullptr && bottleView->ClickHandler) bottleView->ClickHandler->SetActive(false);
    // The target is read just before take-off from the view now in the slot. If the bottle's view,
    // its animation or the order view is missing, the flight is skipped and the delivery still
    // completes.
    if (bottleView != nullptr && bottleView->FlyToOrderAnimation && view_)
      co_await bottleView->FlyToOrderAnimation->SetOrderPosition(view_->BottleOrigin().position())
          .Play(lifetime_.Token());
  }
  // The model and presenter are removed only after the flight, because the flight animates the
  // presenter's view.
  if (bottleModel) bottleModelDictionary_->RemoveWithNotification(bottleModel->BottleIndex());
  if (bottlePresenter) bottlePresenter->Destroy();
  hapticService_->TriggerGlimoType(device::GlimoHapticType::OrderComplete);
  audioService_->PlayOrderComplete();
  if (view_) co_await view_->Done(lifetime_.Token());
}

void OrderPresenter::OnClick() {
  // The second check stops further taps from starting another video while one is pending.
  if (isAvailable_ || isWaitingAd_) return;
  WatchAdAndUnlock().Forget();
}

engine::Task<> OrderPresenter::WatchAdAndUnlock() {
  const auto keepAlive = shared_from_this();
  // Declared after keepAlive and so destroyed before it: the flag is cleared while the presenter
  // still exists. It also clears when no reward is earned, so the slot can be tapped again.
  const ScopedFlag waiting(isWaitingAd_);
  const bool granted = co_await WatchRewardedVideo(video_, ads::Placements::RewardedAdditiveOrderSlot);
  if (!granted) co_return;
  // Opened for good: no further tap offers a video.
  isAvailable_ = true;
  model_->SetAvailable(true, *this);
  // Read after SetAvailable, so it reflects any order the model has by then. Only a slot still
  // without one needs the empty view; it is queued so that it takes its turn among the slot's
  // other steps.
  if (model_->ColorId() < 0) {
    const std::weak_ptr<OrderPresenter> weak = weak_from_this();
    Enqueue([weak]() -> engine::Task<> {
      if (const auto self = weak.lock()) co_await self->DoOpenEmpty();
    });
  }
}

// Differs from DoPlace(-1, true) in that the hide animation plays whatever colour id the locked
// slot had.
engine::Task<> OrderPresenter::DoOpenEmpty() {
  const auto keepAlive = shared_from_this();
  if (view_) co_await view_->AdHide(lifetime_.Token());
  DestroyView();
  colorId_ = -1;
  OrderView* view = co_await LoadView(-1, true);
  view_ = view;
  view->Initialize();
  PutInSlot(*view);
  co_await view->Place(lifetime_.Token());
}

// Clearing view_ lets later steps see that there is nothing left to animate.
void OrderPresenter::DestroyView() {
  DestroyOrderViewInstance(view_.get());
  view_.reset();
}

void OrderPresenter::Dispose() {
  // Cancelled first, so that waits using this token are told to end before their view is
  // destroyed. The first placement in Initialize runs on the caller's token instead.
  lifetime_.Cancel();
  if (sequence_) tasksGroupService_->ReleaseSequence<OrderTasksGroup>(index_);
  sequence_.reset();
  DestroyView();
}

}  // namespace puzzle

/*
 * Shows one bottle and animates what happens to its model. Initialize loads the view, takes a
 * colour map column and subscribes; afterwards taps go to the moves controller, and the model's
 * events come back to handlers that act at once or queue steps. A pour spans two queues: the
 * source plays it, while the destination's fill waits for that pour's start by number. Pour steps
 * carry levels read when they were queued, since the model may have moved on by the time they run.
 */
#include "puzzle/presenter/bottle_presenter.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/animation/timeline_player.h"
#include "engine/async/awaitables.h"
#include "engine/runtime/game_object.h"
#include "engine/runtime/log.h"
#include "engine/ui/collider_2d.h"
#include "puzzle/animation/regular_bottle_view.h"
#include "puzzle/assembly/bottles_level_root.h"
#include "puzzle/controllers/bottles_moves_controller.h"
#include "puzzle/controllers/tasks_group_service.h"
#include "puzzle/presenter/bottle_presenter_dictionary.h"
#include "puzzle/presenter/gameplay_prefab_handles.h"

namespace puzzle {
namespace {

using ViewRef = engine::ObjectRef<RegularBottleView>;

// Seconds the queue pauses before a reveal places its blocks.
constexpr float kRevealWait = 0.2f;
constexpr int kRevealFrames = 2;

// What the source's pour step needs, read when the pour is queued.
struct PourSetup {
  // The source's level after the pour: the model has already given the layers away when this is
  // read.
  float sourceFill = 0;
  int layers = 0;
  engine::Vector3 startPosition;
  engine::Color liquidColor;
  std::function<void()> sfx;
};

// Arguments come by value, here and in the other steps, so that the coroutine frame owns them. The
// lambda that started the step may be gone long before the animation ends.
engine::Task<> PourStep(ViewRef source, std::weak_ptr<BottlePresenter> destination, PourSetup setup) {
  RegularBottleView* view = source.get();
  if (view == nullptr || !view->WaterPourAnimation) co_return;
  // Held in the frame, so the destination's presenter lives until the pour is over. Its view can
  // still be missing, which is why the parts are checked separately.
  const auto target = destination.lock();
  RegularBottleView* targetView = target ? target->View() : nullptr;
  if (targetView == nullptr || !targetView->WaterFillAnimation || !targetView->BottleView) {
    // Nowhere to fly to: only the level drops.
    if (view->WaterView) view->WaterView->SetFillAmount(setup.sourceFill);
    co_return;
  }
  auto& pour = *view->WaterPourAnimation;
  pour.SetTargetFillAmount(setup.sourceFill, setup.layers)
      .SetTargetWaterFillAnimation(*targetView->WaterFillAnimation)
      .SetStartPosition(setup.startPosition)
      .SetSfxCallback(std::move(setup.sfx))
      .SetTargetPosition(targetView->BottleView->NeckPivot().position())
      .SetDestinationWaterSurface(targetView->BottleView->transform(),
                                  [destination] {
                                    // Locked on each call and not kept by the callback; once the
                                    // presenter is gone the answer is the zero vector.
                                    const auto presenter = destination.lock();
                                    return presenter ? presenter->GetSurfaceWorldPosition() : engine::Vector3{};
                                  })
      .SetLiquidColor(setup.liquidColor);
  // The empty token keeps the pour apart from the selection token, which OnColorMoved cancels just
  // before queueing it.
  co_await pour.Play({});
}

// Pour numbers start at 1 and the animation counts from 0: the first pour waits on 0, the third on
// 2. With the source's view gone, the step ends at once and the destination's queue goes on.
engine::Task<> WaitForPourStep(ViewRef source, int pourNumber) {
  if (!source || !source->WaterPourAnimation) co_return;
  co_await source->WaterPourAnimation->WaitForStartPour(pourNumber - 1);
}

// The level is fixed when the step is queued. If two pours are to raise a bottle to 0.5 and then
// to 0.75, the first step stops at 0.5 although the model already stands at 0.75.
engine::Task<> FillStep(ViewRef view, float fill, int layers) {
  if (!view || !view->WaterFillAnimation) co_return;
  co_await view->WaterFillAnimation->SetFillAmount(fill, layers).UseLayers(true).Play({});
}

// Unlike FillStep, this reads the level when the step runs, so it goes straight to the model's
// current state. Sharing the model lets the step run without the presenter.
engine::Task<> AnimatedFillStep(ViewRef view, std::shared_ptr<BottleModel> model, int layers) {
  if (!view || !view->WaterFillAnimation) co_return;
  co_await view->WaterFillAnimation->SetFillAmount(model->FillAmount(), layers).Play({});
}

// The sound is handed to the animation as a callback, so its timing belongs to the animation and
// not to the queue.
engine::Task<> DoneStep(ViewRef view, std::function<void()> sfx, VfxBottleCompleteGlowConfig vfx) {
  if (!view || !view->DoneAnimation) co_return;
  co_await view->DoneAnimation->SetSfxCallback(std::move(sfx)).SetVfx(vfx).Play({});
}

engine::Task<> ShowStep(ViewRef view) {
  if (!view || !view->ShowAnimation) co_return;
  co_await view->ShowAnimation->Play({});
}

engine::Task<> RevealStep(std::weak_ptr<BottlePresenter> weak, int revealedCount) {
  // Kept alive while the step runs.
  const auto self = weak.lock();
  if (self) co_await self->DoRevealHiddenColorAnimation(revealedCount);
}

// The method to call arrives as a pointer because EnqueueReveal is private and this is a free
// function. The presenter is locked only after the delay, so waiting does not keep it alive.
engine::Task<> QueueRevealLater(std::weak_ptr<BottlePresenter> weak, int revealedCount,
                                void (BottlePresenter::*enqueue)(int)) {
  co_await engine::DelayFrames(kRevealFrames);
  if (const auto self = weak.lock()) ((*self).*enqueue)(revealedCount);
}

// The collider takes the glass's outline in the click object's space.
void FitCollider(engine::GameObject& click, const BottleView* bottle) {
  // A collider already on the object is kept with its own shape; only a missing one is added and
  // fitted.
  if (click.GetComponent<engine::Collider2D>() != nullptr) return;
  auto& box = click.AddComponent<engine::BoxCollider2D>();
  if (bottle == nullptr || !bottle->bottleSpriteRenderer) return;
  const engine::SpriteRenderer& glass = *bottle->bottleSpriteRenderer;
  const engine::Bounds local = glass.localBounds();
  // The centre goes from the glass's space through world space into the click object's, so a click
  // object placed away from the glass still gets its box over it.
  const engine::Vector3 centre =
      click.transform().InverseTransformPoint(glass.transform().TransformPoint(local.center));
  box.set_offset({centre.x, centre.y});
  box.set_size({local.size().x, local.size().y});
}

}  // namespace

// The colour plate is loaded once and kept by value; when the load gives no result, a default
// plate stands in and construction goes on.
BottlePresenter::BottlePresenter(std::shared_ptr<GameplayPrefabHandles> gameplayPrefabHandles,
                                 std::shared_ptr<Calmorren::Data::IDataSource<ColorsPlateConfig>> colorsPlate,
                                 std::shared_ptr<ColorsMapService> colorsMapService,
                                 std::shared_ptr<BottlesMovesController> bottlesMovesController,
                                 std::shared_ptr<TasksGroupService> tasksGroupService,
                                 std::shared_ptr<BottlePresenterDictionary> bottlePresenterDictionary,
                                 std::shared_ptr<BottlesLevelRoot> bottlesLevelRoot,
                                 std::shared_ptr<device::IHapticService> hapticService,
                                 std::shared_ptr<meta::AudioService> audioService,
                                 std::shared_ptr<BottleNeedFillModelDictionary> bottleNeedFillModelDictionary)
    : gameplayPrefabHandles_(std::move(gameplayPrefabHandles)),
      colorsPlate_(colorsPlate->Load().Result.value_or(ColorsPlateConfig{})),
      colorsMapService_(std::move(colorsMapService)),
      bottlesMovesController_(std::move(bottlesMovesController)),
      tasksGroupService_(std::move(tasksGroupService)),
      bottlePresenterDictionary_(bottlePresenterDictionary),
      bottlesLevelRoot_(std::move(bottlesLevelRoot)),
      hapticService_(std::move(hapticService)),
      audioService_(std::move(audioService)),
      bottleNeedFillModelDictionary_(std::move(bottleNeedFillModelDictionary)) {}

// The view's events call handlers that hold a bare `this`, so they are dropped here. The model's
// subscriptions end with the member that holds them.
BottlePresenter::~BottlePresenter() { DisconnectView(); }

engine::Task<> BottlePresenter::Initialize(std::shared_ptr<BottleModel> bottleModel, bool animate,
                                           engine::CancellationToken token) {
  model_ = std::move(bottleModel);
  // Fetched by bottle index, so presenters of the same bottle append to one queue and their steps
  // run in turn.
  animationSequence_ =
      tasksGroupService_->GetOrCreateSequence<BottleTasksGroup>(static_cast<int>(model_->BottleIndex()), true);

  const auto& keys = gameplayPrefabHandles_->BottlesView;
  const auto viewId = static_cast<std::size_t>(model_->ViewId());
  // With three views, ids 0 to 2 pass, while 3 and -1 throw before a view is loaded. The sign is
  // tested on the original value, since the cast turns a negative id into a huge one.
  if (model_->ViewId() < 0 || viewId >= keys.size())
    throw std::out_of_range(fmt::format("bottle {0}: no bottle view {1}", model_->BottleIndex(), model_->ViewId()));
  RegularBottleView* view = co_await GetBottleViewInstanceAsync(keys[viewId], &bottlesLevelRoot_->Parent());
  // Checked once the load has finished, as the token is not passed to it. After a cancel view_
  // stays null, though the model and the queue are already set.
  if (token.IsCancellationRequested()) {
    DestroyBottleViewInstance(view);
    co_return;
  }
  // Set before ConnectView and Subscribe, which both read it through View(). Nothing below
  // suspends, so a waiter polling in a later update step finds the view fully set up.
  view_ = view;

  bottlesLevelRoot_->Push(view->transform(), model_->Position());
  // Must precede the water's setup, which needs the column's offset, and SetColors, which writes
  // into that column. Only a pointer is kept, with the service held alongside it.
  colorMapHandler_ = &colorsMapService_->Create(view->WaterView->SharedMaterial());
  view->BottleView->SetSelectState(false, false);
  WaterView& water = *view->WaterView;
  water.SetAnimateValue(0);
  water.SetColorsCount(model_->Capacity());
  water.SetColorsColumn(colorMapHandler_->XOffset());
  water.SetFillAmount(model_->FillAmount());
  ConnectView();
  colorMapHandler_->SetColors(BuildColorArray(model_->Colors()));
  // The model is followed only after its current level and colours have been shown, so the events
  // that arrive have a complete view to act on.
  Subscribe();

  if (animate) {
    view->gameObject().SetActive(false);
    ShowAnimation();
  }
}

RegularBottleView* BottlePresenter::View() const { return view_.get(); }

engine::Bounds BottlePresenter::BoundsView() const {
  const RegularBottleView* view = View();
  return view != nullptr && view->BottleView ? view->BottleView->Bounds() : engine::Bounds{};
}

// Built anew on each call: the block and the later unblock match because both tokens come from the
// same pointer and text. Before Initialize the text carries -1.
puzzle::BlockerToken BottlePresenter::OwnerToken() const {
  return BlockerToken::Owner(this, fmt::format("BottlePresenter {0}", model_ ? model_->BottleIndex() : -1));
}

engine::Task<> BottlePresenter::WaitViewAvailable(engine::CancellationToken token) {
  co_await WaitView(std::move(token));
}

// The weak pointer keeps a pending wait from holding the presenter alive. If the presenter goes
// first, the wait ends and yields null, so callers must test the result.
engine::Task<RegularBottleView*> BottlePresenter::WaitView(engine::CancellationToken token) {
  const std::weak_ptr<BottlePresenter> weak = weak_from_this();
  co_await engine::WaitUntil(
      [weak] {
        const auto self = weak.lock();
        return !self || self->View() != nullptr;
      },
      std::move(token));
  const auto self = weak.lock();
  co_return self ? self->View() : nullptr;
}

// Watches the queue that is current at the call. With none, before Initialize or after Destroy,
// the bottle counts as idle and the wait completes.
engine::Task<> BottlePresenter::WaitBusy(engine::CancellationToken token) {
  const std::weak_ptr<TaskSequence> queue = animationSequence_;
  co_await engine::WaitUntil(
      [queue] {
        const auto sequence = queue.lock();
        return !sequence || !sequence->IsRunning;
      },
      std::move(token));
}

engine::Vector3 BottlePresenter::GetSurfaceWorldPosition() const {
  const RegularBottleView* view = View();
  if (view == nullptr || !view->WaterView || !view->BottleView) return {};
  return view->WaterView->GetSurfaceWorldPosition(view->BottleView->NeckPivot().position());
}

// Starts at once, outside the animation queue. Layers still hidden stay in the hidden colour,
// because BuildColor decides that for each layer.
void BottlePresenter::Shuffle() {
  if (colorMapHandler_ != nullptr) colorMapHandler_->DoColors(BuildColorArray(model_->Colors()), SHUFFLE_DURATION);
}

void BottlePresenter::Destroy() {
  const auto keepAlive = shared_from_this();  // leaving the dictionary may drop the last owner
  const auto index = model_ ? model_->BottleIndex() : -1;
  tasksGroupService_->ReleaseSequence<BottleTasksGroup>(static_cast<int>(index));
  animationSequence_.reset();
  // Unsubscribes while the view's components still exist, hence before the view is destroyed.
  DisconnectView();
  DestroyBottleViewInstance(view_.get());
  // The model is still followed, so its handlers can run after this; they find View() null and
  // leave the view alone.
  view_.reset();
  if (const auto dictionary = bottlePresenterDictionary_.lock()) dictionary->erase(index);
}

// This and the three methods below read model_ directly, so they may run only after Initialize.
void BottlePresenter::BlockPush() {
  engine::Log::Info(fmt::format("{0} called {1}", "BlockPush", model_->BottleIndex()));
  model_->BlockerForPush().BlockBy(OwnerToken());
}

void BottlePresenter::UnblockPush() {
  engine::Log::Info(fmt::format("{0} called {1}", "UnblockPush", model_->BottleIndex()));
  model_->BlockerForPush().UnblockBy(OwnerToken());
}

void BottlePresenter::BlockPop() {
  engine::Log::Info(fmt::format("{0} called {1}", "BlockPop", model_->BottleIndex()));
  model_->BlockerForPop().BlockBy(OwnerToken());
}

void BottlePresenter::UnblockPop() {
  engine::Log::Info(fmt::format("{0} called {1}", "UnblockPop", model_->BottleIndex()));
  model_->BlockerForPop().UnblockBy(OwnerToken());
}

std::vector<engine::Color> BottlePresenter::BuildColorArray(const std::vector<BottleColorModel>& colors) const {
  std::vector<engine::Color> built;
  built.reserve(colors.size());
  for (const auto& color : colors) built.push_back(BuildColor(color));
  return built;
}

// Hidden is tested first, so a covered layer's real colour never reaches the column.
engine::Color BottlePresenter::BuildColor(const BottleColorModel& color) const {
  return color.IsHidden ? colorsPlate_.HiddenColor() : colorsPlate_.GetColorConfig(color.ColorId).Color;
}

void BottlePresenter::Enqueue(Step step) {
  // A destroyed presenter has no queue left to animate on.
  if (animationSequence_) animationSequence_->Enqueue(std::move(step));
}

// The weak pointer matters because the queue can outlive the presenter: a step left behind then
// does nothing and still reports completion, which lets the queue move on.
BottlePresenter::Step BottlePresenter::Instant(void (BottlePresenter::*action)()) {
  return [weak = weak_from_this(), action] {
    if (const auto self = weak.lock()) ((*self).*action)();
    return engine::Task<>::CompletedTask();
  };
}

// PushFirst queues block push, block pop, body, unblock push, unblock pop; PopFirst swaps push and
// pop in both pairs. The blocks take hold when the queue reaches them, not when this is called. A
// body that finds its view gone should return normally, as the steps above do, so that the
// unblocks follow.
void BottlePresenter::EnqueueBlocked(Step body, BlockOrder order) {
  const bool pushFirst = order == BlockOrder::PushFirst;
  Enqueue(Instant(pushFirst ? &BottlePresenter::BlockPush : &BottlePresenter::BlockPop));
  Enqueue(Instant(pushFirst ? &BottlePresenter::BlockPop : &BottlePresenter::BlockPush));
  Enqueue(std::move(body));
  Enqueue(Instant(pushFirst ? &BottlePresenter::UnblockPush : &BottlePresenter::UnblockPop));
  Enqueue(Instant(pushFirst ? &BottlePresenter::UnblockPop : &BottlePresenter::UnblockPush));
}

// Handlers may capture a bare `this` because their subscriptions are members and end with the
// presenter.
void BottlePresenter::Subscribe() {
  BottleModel& model = *model_;
  Follow(model.OnFullColorCompleted, [this](BottleModel& m) { OnFullColorCompleted(m); });
  Follow(model.OnSelected, [this](BottleModel& m) { OnSelected(m); });
  Follow(model.OnDeselected, [this](BottleModel& m) { OnDeselected(m); });
  Follow(model.OnColorMoved, [this](BottleModel& source, BottleModel& destination, ColorArray colors) {
    OnColorMoved(source, destination, colors);
  });
  Follow(model.OnColorPushed,
         [this](BottleModel& m, ColorArray colors, bool animate) { PushColor(m, colors, animate); });
  Follow(model.OnColorPopped,
         [this](BottleModel& m, ColorArray colors, bool animate) { PopColor(m, colors, animate); });

  const auto hidden = std::count_if(model.Colors().begin(), model.Colors().end(),
                                    [](const BottleColorModel& color) { return color.IsHidden; });
  // Reveals and refreshes are followed only by a bottle that starts with hidden layers. A
  // subscription that all bottles need belongs above this return.
  if (hidden == 0) return;
  if (RegularBottleView* view = View(); view != nullptr && view->HiddenColorsView)
    view->HiddenColorsView->Initialize(static_cast<int>(hidden), model.Capacity());
  Follow(model.OnHiddenColorRevealed,
         [this](BottleModel& m, const std::vector<BottleColorModel>& colors) { OnHiddenColorRevealed(m, colors); });
  Follow(model.Refreshed, [this](BottleModel& m) { OnRefreshed(m); });
}

void BottlePresenter::ConnectView() {
  RegularBottleView& view = *View();
  engine::GameObject& root = view.gameObject();
  engine::GameObject& click = view.ClickHandler ? *view.ClickHandler : root;
  BottleClickHandler* handler = click.GetComponent<BottleClickHandler>();
  // A handler already on the object is used as it is; a new one also gets a collider, without
  // which no click would arrive.
  if (handler == nullptr) {
    handler = &click.AddComponent<BottleClickHandler>();
    FitCollider(click, view.BottleView.get());
  }
  clickHandler_ = handler;
  clickSubscription_ = handler->OnClicked.Subscribe([this] { OnClicked(); });

  BottleSignals* signals = root.GetComponent<BottleSignals>();
  // The timeline is bound only when the component is added here, so connecting again does not bind
  // it twice. The bindings hold an object reference and not the presenter, since they stay with
  // the timeline.
  if (signals == nullptr) {
    signals = &root.AddComponent<BottleSignals>();
    // The celebration's timeline carries the two moments.
    if (auto* director = root.GetComponent<engine::TimelinePlayer>()) {
      const engine::ObjectRef<BottleSignals> target(signals);
      director->BindSignal(kHapticCapEvent, [target] {
        if (target) target->HapticCapEvent();
      });
      director->BindSignal(kHapticCompleteEvent, [target] {
        if (target) target->HapticCompleteEvent();
      });
    }
  }
  signals_ = signals;
  capSubscription_ = signals->OnHapticCapEvent.Subscribe([this] { OnHapticCap(); });
  completeSubscription_ = signals->OnHapticCompleteEvent.Subscribe([this] { OnHapticComplete(); });
}

// Runs twice when Destroy is followed by the destructor, so it must stay harmless on members that
// are already reset.
void BottlePresenter::DisconnectView() {
  clickSubscription_.Reset();
  capSubscription_.Reset();
  completeSubscription_.Reset();
  clickHandler_.reset();
  signals_.reset();
}

// Selecting and landing play outside the queue and share this token, so starting one stops the
// other. A cancelled source stays cancelled, hence the new one for the next animation.
void BottlePresenter::RenewSelectionToken() {
  selectionCancellationTokenSource_.Cancel();
  selectionCancellationTokenSource_ = engine::CancellationTokenSource();
}

// The outcome of TrySelect is not looked at: the tap haptic also fires when nothing gets selected.
void BottlePresenter::OnClicked() {
  bottlesMovesController_->TrySelect(*model_);
  hapticService_->TriggerGlimoType(device::GlimoHapticType::BottleTap);
}

void BottlePresenter::OnSelected(BottleModel&) {
  audioService_->PlayBottleSelect();
  RenewSelectionToken();
  if (RegularBottleView* view = View(); view != nullptr && view->SelectAnimation)
    view->SelectAnimation->SetUseMovement(true).Play(selectionCancellationTokenSource_.Token()).Forget();
}

void BottlePresenter::OnDeselected(BottleModel&) {
  audioService_->PlayBottleDeselect();
  PlayLanding();
}

void BottlePresenter::PlayLanding() {
  RenewSelectionToken();
  if (RegularBottleView* view = View(); view != nullptr && view->DeselectAnimation)
    view->DeselectAnimation->SetStartPosition(model_->Position())
        .SetUseMovement(true)
        .SetUseLayer(true)
        .Play(selectionCancellationTokenSource_.Token())
        .Forget();
}

void BottlePresenter::OnColorMoved(BottleModel&, BottleModel& destination, const ColorArray& colors) {
  // Cancelled but not renewed: the pour takes over the bottle's movement, and the next selection
  // or landing brings its own source.
  selectionCancellationTokenSource_.Cancel();
  const auto dictionary = bottlePresenterDictionary_.lock();
  const auto target = dictionary ? dictionary->TryGetValue(destination.BottleIndex()) : nullptr;
  if (!target) {
    engine::Log::Error(fmt::format("No bottle presenter for bottle {0}", destination.BottleIndex()));
    return;
  }
  // A source whose top layer was hidden moves nothing: there is no liquid
  // to pour and no layer to take the stream's colour from.
  if (!colors || colors->empty()) {
    PlayLanding();
    return;
  }
  const int layers = static_cast<int>(colors->size());
  const float sourceFill = model_->FillAmount();
  const float destinationFill = destination.FillAmount();
  // Counted after the early returns, so a number is used up only by a pour that is queued. Two
  // quick pours get 1 and 2, and their destinations wait on 0 and 1.
  const int pourNumber = ++queuedPours_;

  PourSetup setup{sourceFill, layers, model_->Position(), colorsPlate_.GetColorConfig(colors->back().ColorId).Color,
                  [audio = audioService_] { audio->PlayBottlePour(); }};
  EnqueueBlocked([source = view_, destination = std::weak_ptr<BottlePresenter>(target),
                  setup] { return PourStep(source, destination, setup); },
                 BlockOrder::PushFirst);

  // Only the pop chain is blocked on the destination. Its push chain is left alone, so further
  // pours can line up here, each with its own wait and fill level.
  target->Enqueue(target->Instant(&BottlePresenter::BlockPop));
  // Waiting inside the destination's queue ties the fill to the start of the source's pour, even
  // if the source still has earlier steps to finish.
  target->Enqueue([source = view_, pourNumber] { return WaitForPourStep(source, pourNumber); });
  target->Enqueue([view = target->view_, destinationFill, layers] { return FillStep(view, destinationFill, layers); });
  target->Enqueue(target->Instant(&BottlePresenter::UnblockPop));
}

// Colours are written at once, by layer index, even when the level rises later, so the rising
// liquid already has them. The list must not be null.
void BottlePresenter::PushColor(BottleModel&, const ColorArray& colors, bool animate) {
  if (colorMapHandler_ != nullptr)
    for (const auto& color : *colors) colorMapHandler_->SetColor(color.Index, BuildColor(color));
  if (animate) EnqueueAnimatedFill(static_cast<int>(colors->size()));
}

// The column keeps the popped layers' colours, so the liquid does not change colour while its
// level falls.
void BottlePresenter::PopColor(BottleModel&, const ColorArray& colors, bool animate) {
  if (animate) EnqueueAnimatedFill(static_cast<int>(colors->size()));
}

void BottlePresenter::EnqueueAnimatedFill(int layers) {
  EnqueueBlocked([view = view_, model = model_, layers] { return AnimatedFillStep(view, model, layers); },
                 BlockOrder::PushFirst);
}

void BottlePresenter::OnFullColorCompleted(BottleModel& model) {
  // Looked up now and captured, so the choice of sound does not depend on the dictionary's state
  // when the animation plays it.
  const bool needFill = bottleNeedFillModelDictionary_->ContainsKey(model.BottleIndex());
  std::function<void()> sfx = [audio = audioService_, needFill] {
    if (needFill)
      audio->PlayBottleBigCompleted();
    else
      audio->PlayBottleRegularCompleted();
  };
  // Needs at least one layer in the model.
  const auto entry = colorsPlate_.GetColorConfig(model.Colors().front().ColorId);
  Enqueue([view = view_, sfx, vfx = entry.VfxBottleCompleteGlow] { return DoneStep(view, sfx, vfx); });
  // Blocked at once, while the celebration is still queued, so a finished bottle leaves play
  // immediately. The separate token matters: the unblock steps of pours still in the queue lift
  // only the presenter's own token.
  model.BlockerForPush().BlockBy(COMPLETED_BOTTLE);
  model.BlockerForPop().BlockBy(COMPLETED_BOTTLE);
}

void BottlePresenter::OnHiddenColorRevealed(BottleModel&, const std::vector<BottleColorModel>& colors) {
  RevealHiddenColorAnimation(static_cast<int>(colors.size()));
}

void BottlePresenter::RevealHiddenColorAnimation(int revealedCount) {
  QueueRevealLater(weak_from_this(), revealedCount, &BottlePresenter::EnqueueReveal).Forget();
}

void BottlePresenter::EnqueueReveal(int revealedCount) {
  // Stands outside the blocked part, so this step itself places no block on the chains.
  Enqueue([] { return engine::Delay(kRevealWait); });
  EnqueueBlocked([weak = weak_from_this(), revealedCount] { return RevealStep(weak, revealedCount); },
                 BlockOrder::PopFirst);
}

engine::Task<> BottlePresenter::DoRevealHiddenColorAnimation(int revealedCount) {
  if (RegularBottleView* view = View(); view != nullptr && view->HiddenColorsView)
    view->HiddenColorsView->PlayAnimationRemoveHiddenColors(revealedCount).Forget();
  // Colours are read when the step runs, so layers revealed since it was queued show their own
  // colours as well.
  if (colorMapHandler_ != nullptr)
    colorMapHandler_->DoColors(BuildColorArray(model_->Colors()), HIDDEN_COLOR_REVEAL_DURATION);
  // Neither animation above is awaited. This delay holds the queue for the length of the colour
  // tween, so the unblock steps come after it.
  co_await engine::Delay(HIDDEN_COLOR_REVEAL_DURATION);
}

// Moves the marks directly, not through the queue, to follow the layers' new order.
void BottlePresenter::OnRefreshed(BottleModel& model) {
  if (RegularBottleView* view = View(); view != nullptr && view->HiddenColorsView)
    view->HiddenColorsView->MoveToIndices(model.Colors(), HIDDEN_COLOR_REVEAL_DURATION);
}

void BottlePresenter::OnHapticCap() { hapticService_->TriggerGlimoType(device::GlimoHapticType::BottleCover); }

void BottlePresenter::OnHapticComplete() { hapticService_->TriggerGlimoType(device::GlimoHapticType::BottleComplete); }

// The new bottle can neither give nor take liquid while its show step plays.
void BottlePresenter::ShowAnimation() {
  EnqueueBlocked([view = view_] { return ShowStep(view); }, BlockOrder::PushFirst);
}

}  // namespace puzzle

/*
 * Matches completed bottles with colour orders from both sides: a bottle that completes looks for
 * a slot, an order just placed looks for a completed bottle, and both paths end in Serve. The slot
 * models are handed a presenter, which turns each step into timed tasks on its slot's queue; the
 * delivery task takes the bottle off the board. Tick looks at one slot per loop update, so served
 * slots get their next orders in turn.
 */
#include "levels/replay_orders.h"

#include <algorithm>
#include <functional>

#include "engine/async/awaitables.h"

namespace levels {

ReplayOrders::ReplayOrders(std::span<const std::int32_t> colorOrders,
                           std::shared_ptr<puzzle::BottleModelDictionary> bottles,
                           std::shared_ptr<puzzle::TasksGroupService> tasks, engine::PlayerLoop& loop)
    : bottles_(std::move(bottles)), tasks_(std::move(tasks)), loop_(loop) {
  auto source = std::make_shared<puzzle::BottleOrdersSourceModel>(colorOrders);
  puzzle::BottleOrdersModel::Slots slots;
  for (std::size_t i = 0; i < slots.size(); ++i)
    slots[i] = std::make_shared<puzzle::BottleOrderSlotModel>(static_cast<std::int32_t>(i), source, i < 2);
  model_ = std::make_shared<puzzle::BottleOrdersModel>(source, std::move(slots));
  // Serve and Tick look presenters up by slot index, so they are created in slot order; each takes
  // its queue from tasks_, which is already set here.
  for (std::size_t i = 0; i < puzzle::BottleOrdersModel::kSlotCount; ++i)
    presenters_.push_back(std::make_unique<SlotPresenter>(*this, static_cast<int>(i)));

  for (const auto& [index, bottle] : *bottles_) {
    keepAlive_.push_back(bottle);
    subscriptions_.emplace_back(bottle->OnFullColorCompleted,
                                std::function<void(puzzle::BottleModel&)>([this](auto& b) { OnCompleteBottle(b); }));
  }
  for (const auto& slot : model_->GetSlots())
    subscriptions_.emplace_back(slot->OnOrderPlaced,
                                std::function<void(puzzle::BottleOrderSlotModel&, std::int32_t)>(
                                    [this](auto& s, std::int32_t color) { OnOrderPlaced(s, color); }));
  tick_ = loop_.Add(engine::LoopPhase::Update, [this] { Tick(); });
}

// The tick handler captures this, so it must leave the loop before the members it uses are
// destroyed.
ReplayOrders::~ReplayOrders() { loop_.Remove(tick_); }

bool ReplayOrders::IsSettled() const {
  if (tasks_->IsAnyRunning()) return false;
  // Once the source is empty, a completed slot has nothing more to place and no longer holds up
  // settling.
  const bool queued = model_->OrdersSource().IsAny();
  return std::none_of(model_->GetSlots().begin(), model_->GetSlots().end(),
                      [queued](const auto& slot) { return slot->IsCompleted() && queued; });
}

void ReplayOrders::OnCompleteBottle(puzzle::BottleModel& bottle) {
  if (auto* slot = model_->TryGetSlotByColorId(bottle.TopColorId())) Serve(*slot, bottle);
}

void ReplayOrders::OnOrderPlaced(puzzle::BottleOrderSlotModel& slot, std::int32_t colorId) {
  if (auto* bottle = puzzle::BottleOrdersModel::TryGetCompletedBottle(colorId, *bottles_)) Serve(slot, *bottle);
}

void ReplayOrders::Serve(puzzle::BottleOrderSlotModel& slot, puzzle::BottleModel& bottle) {
  bottle.AwaitFlyToOrder = true;
  slot.OrderDone(bottle, *presenters_[static_cast<std::size_t>(slot.SlotIndex())]);
}

void ReplayOrders::Tick() {
  const auto& slots = model_->GetSlots();
  // Both branches of the tick step past the slot just checked and the wrap happens here: with four
  // slots, 4 becomes 0 again.
  currentSlotCheck_ %= slots.size();
  auto& slot = *slots[currentSlotCheck_];
  if (slot.IsCompleted()) {
    slot.NextOrder(*presenters_[currentSlotCheck_]);
    ++currentSlotCheck_;
    // The flag goes up before the call, so AllOrdersCompleted is raised at most once per replay.
    if (!isOrdersCompleted_ && model_->IsAllOrdersCompleted()) {
      isOrdersCompleted_ = true;
      model_->AllOrdersCompleted();
    }
    return;
  }
  ++currentSlotCheck_;
}

ReplayOrders::SlotPresenter::SlotPresenter(ReplayOrders& owner, int index)
    : owner_(owner), queue_(owner.tasks_->GetOrCreateSequence<puzzle::OrderTasksGroup>(index, true)) {}

void ReplayOrders::SlotPresenter::Place(std::int32_t, bool, std::function<void()> placed) {
  queue_->Enqueue([] { return Wait(kPlaceSeconds); });
  queue_->Enqueue([placed = std::move(placed)] { return Run(placed); });
}

void ReplayOrders::SlotPresenter::Done(std::int32_t, puzzle::BottleModel& bottle) {
  // The task runs later, so it carries the bottle's index and looks it up in the dictionary only
  // after the flight.
  queue_->Enqueue([this, index = bottle.BottleIndex()] { return Deliver(index); });
}

engine::Task<> ReplayOrders::SlotPresenter::Wait(double seconds) { co_await engine::Delay(seconds); }

engine::Task<> ReplayOrders::SlotPresenter::Run(std::function<void()> step) {
  step();
  co_return;
}

engine::Task<> ReplayOrders::SlotPresenter::Deliver(std::int32_t bottleIndex) {
  co_await engine::Delay(kFlySeconds);
  if (owner_.bottles_->RemoveWithNotification(bottleIndex)) ++owner_.delivered_;
}

}  // namespace levels

/*
 * Pairs completed bottles with order slots from two sides: a completed bottle looks for a slot of
 * its top colour, and a newly placed order looks for a bottle already completed. Both paths end in
 * Deliver, which marks the bottle and hands it to the slot. Tick moves completed slots on to their
 * next order.
 */
#include "puzzle/mechanics/orders_controller.h"

#include <functional>

#include "puzzle/model/bottle_model.h"

namespace puzzle {

OrdersController::OrdersController(std::shared_ptr<BottleOrdersModel> bottleOrdersModel,
                                   std::shared_ptr<BottleModelDictionary> bottlesModelDictionary,
                                   std::shared_ptr<OrderPresenterDictionary> orderPresenterDictionary)
    : bottleOrdersModel_(std::move(bottleOrdersModel)),
      bottlesModelDictionary_(std::move(bottlesModelDictionary)),
      orderPresenterDictionary_(std::move(orderPresenterDictionary)) {}

void OrdersController::Start() {
  follower_.Start(bottlesModelDictionary_, [this](BottleModel& bottle) { OnCompleteBottle(bottle); });
  for (const auto& slot : bottleOrdersModel_->GetSlots())
    slotSubscriptions_.emplace_back(
        slot->OnOrderPlaced, std::function<void(BottleOrderSlotModel&, std::int32_t)>(
                                 [this](BottleOrderSlotModel& s, std::int32_t colorId) { OnOrderPlaced(s, colorId); }));
}

void OrdersController::Dispose() {
  slotSubscriptions_.clear();
  follower_.Stop();
}

void OrdersController::OnCompleteBottle(BottleModel& bottle) {
  // A set AwaitFlyToOrder means the bottle is already claimed, so a repeated completion event
  // cannot hand it to a second slot.
  if (bottle.IsEmpty() || bottle.AwaitFlyToOrder) return;
  if (BottleOrderSlotModel* slot = bottleOrdersModel_->TryGetSlotByColorId(bottle.TopColorId())) Deliver(*slot, bottle);
}

void OrdersController::OnOrderPlaced(BottleOrderSlotModel& slot, std::int32_t colorId) {
  if (BottleModel* bottle = BottleOrdersModel::TryGetCompletedBottle(colorId, *bottlesModelDictionary_))
    Deliver(slot, *bottle);
}

bool OrdersController::Deliver(BottleOrderSlotModel& slot, BottleModel& bottle) {
  IOrderPresenter* presenter = orderPresenterDictionary_->Find(slot.SlotIndex());
  if (presenter == nullptr) return false;
  // Set before OrderDone, so anything that call triggers already sees the bottle as claimed.
  bottle.AwaitFlyToOrder = true;
  slot.OrderDone(bottle, *presenter);
  return true;
}

void OrdersController::Tick() {
  const auto& slots = bottleOrdersModel_->GetSlots();
  // Wraps the index: with three slots, successive calls check 0, 1, 2 and then 0 again, as 3 % 3
  // is 0.
  currentSlotCheck_ %= slots.size();
  BottleOrderSlotModel& slot = *slots[currentSlotCheck_];
  ++currentSlotCheck_;
  if (!slot.IsCompleted()) return;
  if (IOrderPresenter* presenter = orderPresenterDictionary_->Find(slot.SlotIndex())) slot.NextOrder(*presenter);
  if (!isOrdersCompleted_ && bottleOrdersModel_->IsAllOrdersCompleted()) {
    // Set before the announcement, which therefore happens once although Tick keeps running.
    isOrdersCompleted_ = true;
    bottleOrdersModel_->AllOrdersCompleted();
  }
}

}  // namespace puzzle

#include "puzzle/model/bottle_order_slot_model.h"

#include <fmt/format.h>

#include "puzzle/model/i_order_presenter.h"

namespace puzzle {

BottleOrderSlotModel::BottleOrderSlotModel(std::int32_t slotIndex, std::shared_ptr<BottleOrdersSourceModel> orders,
                                           bool isAvailable)
    : isAvailable_(isAvailable), orders_(std::move(orders)), slotIndex_(slotIndex) {
  if (isAvailable_ && orders_->IsAny()) colorId_ = orders_->Dequeue();
}

void BottleOrderSlotModel::SetAvailable(bool isAvailable, IOrderPresenter& orderPresenter) {
  if (isAvailable_) return;
  isAvailable_ = isAvailable;
  NextOrder(orderPresenter);
}

void BottleOrderSlotModel::NextOrder(IOrderPresenter& orderPresenter) {
  if (orders_->IsAny()) {
    OrderPlace(orders_->Dequeue(), orderPresenter);
  } else {
    colorId_ = -1;
  }
}

void BottleOrderSlotModel::OrderPlace(std::int32_t colorId, IOrderPresenter& orderPresenter) {
  isCompleted_ = false;
  colorId_ = colorId;
  orderPresenter.Place(colorId, isAvailable_, [this] { PlaceAsync(); });
}

void BottleOrderSlotModel::PlaceAsync() {
  // Served while its own placement still ran: the order is taken, so it is
  // not offered again; the slot stays busy until it is refilled.
  if (isCompleted_) return;
  // Busy while the new order is offered, so nothing else can claim it; a
  // handler that serves it leaves it busy for the delivery.
  IsProcess = true;
  OnOrderPlaced.Raise(*this, colorId_);
  if (!isCompleted_) IsProcess = false;
}

void BottleOrderSlotModel::OrderDone(BottleModel& bottleModel, IOrderPresenter& orderPresenter) {
  isCompleted_ = true;
  IsProcess = true;
  orderPresenter.Done(colorId_, bottleModel);
  OnOrderCompleted.Raise(*this, bottleModel);
}

std::string BottleOrderSlotModel::ToString() const {
  return fmt::format("BottleOrderSlotModel\ncolorId: {0}\nisAvailable: {1}", colorId_, isAvailable_ ? "True" : "False");
}

}  // namespace puzzle

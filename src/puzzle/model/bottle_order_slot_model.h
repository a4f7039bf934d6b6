#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/runtime/event.h"
#include "puzzle/model/bottle_orders_source_model.h"

namespace puzzle {

class BottleModel;
class IOrderPresenter;

// One of the four order slots. Every order takes exactly one bottle: a slot
// is busy (IsProcess) from the moment it is served, and while the end of a
// placement offers the new order to a waiting bottle.
class BottleOrderSlotModel {
 public:
  // Takes its first order at once when it is available and orders remain.
  BottleOrderSlotModel(std::int32_t slotIndex, std::shared_ptr<BottleOrdersSourceModel> orders, bool isAvailable);
  BottleOrderSlotModel(const BottleOrderSlotModel&) = delete;
  BottleOrderSlotModel& operator=(const BottleOrderSlotModel&) = delete;

  [[nodiscard]] bool IsAvailable() const { return isAvailable_; }
  [[nodiscard]] std::int32_t ColorId() const { return colorId_; }
  [[nodiscard]] bool IsEmpty() const { return colorId_ < 0; }
  [[nodiscard]] std::int32_t SlotIndex() const { return slotIndex_; }
  [[nodiscard]] bool IsCompleted() const { return isCompleted_; }
  [[nodiscard]] const BottleOrdersSourceModel& Orders() const { return *orders_; }
  bool IsProcess = false;

  // Opens a locked slot, which takes the next order at once.
  void SetAvailable(bool isAvailable, IOrderPresenter& orderPresenter);
  // Places the next order, or leaves the slot empty for good.
  void NextOrder(IOrderPresenter& orderPresenter);
  void OrderPlace(std::int32_t colorId, IOrderPresenter& orderPresenter);
  // The last step of a placement.
  void PlaceAsync();
  // Serves the current order with `bottleModel`.
  void OrderDone(BottleModel& bottleModel, IOrderPresenter& orderPresenter);
  [[nodiscard]] std::string ToString() const;

  // The placement of an order has finished on screen: (slot, colour id).
  engine::Event<BottleOrderSlotModel&, std::int32_t> OnOrderPlaced;
  engine::Event<BottleOrderSlotModel&, BottleModel&> OnOrderCompleted;

 private:
  bool isAvailable_;
  std::int32_t colorId_ = -1;
  std::shared_ptr<BottleOrdersSourceModel> orders_;
  std::int32_t slotIndex_;
  bool isCompleted_ = false;
};

}  // namespace puzzle

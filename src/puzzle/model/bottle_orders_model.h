#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "engine/runtime/event.h"
#include "puzzle/model/bottle_order_slot_model.h"
#include "puzzle/model/bottle_orders_source_model.h"

namespace puzzle {

class BottleModel;
class BottleModelDictionary;

// The level's colour orders: the queue and the four slots (index = slot index).
class BottleOrdersModel {
 public:
  static constexpr std::size_t kSlotCount = 4;
  using Slots = std::array<std::shared_ptr<BottleOrderSlotModel>, kSlotCount>;

  BottleOrdersModel(std::shared_ptr<BottleOrdersSourceModel> ordersSource, Slots slots)
      : ordersSource_(std::move(ordersSource)), slots_(std::move(slots)) {}
  BottleOrdersModel(const BottleOrdersModel&) = delete;
  BottleOrdersModel& operator=(const BottleOrdersModel&) = delete;

  [[nodiscard]] const BottleOrdersSourceModel& OrdersSource() const { return *ordersSource_; }
  [[nodiscard]] const Slots& GetSlots() const { return slots_; }

  // The lowest-index slot asking for `colorId` that is not busy, or null.
  [[nodiscard]] BottleOrderSlotModel* TryGetSlotByColorId(std::int32_t colorId) const;
  // The first completed bottle of that top colour not yet claimed, or null.
  [[nodiscard]] static BottleModel* TryGetCompletedBottle(std::int32_t colorId, const BottleModelDictionary& bottles);
  void AllOrdersCompleted() { OnAllOrdersCompleted.Raise(); }
  [[nodiscard]] bool IsAllOrdersCompleted() const;

  engine::Event<> OnAllOrdersCompleted;

 private:
  std::shared_ptr<BottleOrdersSourceModel> ordersSource_;
  Slots slots_;
};

}  // namespace puzzle

/*
 * Matches colour orders with bottles in both directions by linear scans, and tells when no order
 * is left.
 */
#include "puzzle/model/bottle_orders_model.h"

#include <algorithm>

#include "puzzle/model/model_dictionaries.h"

namespace puzzle {

// An empty slot holds colour id -1, so ask only with a real colour id.
BottleOrderSlotModel* BottleOrdersModel::TryGetSlotByColorId(std::int32_t colorId) const {
  for (const auto& slot : slots_)
    if (slot && slot->ColorId() == colorId && !slot->IsProcess) return slot.get();
  return nullptr;
}

BottleModel* BottleOrdersModel::TryGetCompletedBottle(std::int32_t colorId, const BottleModelDictionary& bottles) {
  for (const auto& [index, bottle] : bottles)
    if (bottle->IsCompleted() && !bottle->AwaitFlyToOrder && !bottle->IsEmpty() && bottle->TopColorId() == colorId)
      return bottle.get();
  return nullptr;
}

// A served slot keeps its colour id until NextOrder replaces or clears it, so a delivery still
// running holds this false.
bool BottleOrdersModel::IsAllOrdersCompleted() const {
  if (ordersSource_->IsAny()) return false;
  return std::all_of(slots_.begin(), slots_.end(), [](const auto& slot) { return !slot || slot->ColorId() < 0; });
}

}  // namespace puzzle

/*
 * Replaces an item's count with a remove and an add, skipping either one when its amount is zero.
 */
#include "meta/economy/inventory_extensions.h"

namespace meta::InventoryExtensions {

void Set(Calmorren::Inventory::IInventory& inventory, std::string_view itemId, std::int32_t count) {
  const std::int32_t current = inventory.GetItemCount(itemId);
  if (current != 0) inventory.Remove(itemId, current);
  if (count != 0) inventory.Add(itemId, count);
}

}  // namespace meta::InventoryExtensions

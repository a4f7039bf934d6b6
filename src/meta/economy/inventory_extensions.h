#pragma once

#include <cstdint>
#include <string_view>

#include "foundation/inventory/inventory.h"

namespace meta::InventoryExtensions {

// Sets an item by removing what it holds and adding `count`: observers see
// the change to 0 and then to `count`. A negative count ends at 0 (the add
// is refused and logged by the inventory).
void Set(Calmorren::Inventory::IInventory& inventory, std::string_view itemId, std::int32_t count);

}  // namespace meta::InventoryExtensions

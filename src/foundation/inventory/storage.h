#pragma once

#include <memory>
#include <string_view>

#include "foundation/inventory/inventory_data.h"

namespace Calmorren::Inventory {

// Where inventories are kept; Load gives null when there is none.
class IStorage {
 public:
  virtual ~IStorage() = default;
  virtual void Save(std::string_view inventoryId, const InventoryData& inventoryData) = 0;
  virtual std::unique_ptr<InventoryData> Load(std::string_view inventoryId) = 0;
  virtual void DestroyInventory(std::string_view inventoryId) = 0;
};

// An older place an inventory is migrated from.
class IFallbackInventoryLoader {
 public:
  virtual ~IFallbackInventoryLoader() = default;
  virtual std::unique_ptr<InventoryData> Load(std::string_view inventoryId) = 0;
  virtual void DestroyInventory(std::string_view inventoryId) = 0;
};

}  // namespace Calmorren::Inventory

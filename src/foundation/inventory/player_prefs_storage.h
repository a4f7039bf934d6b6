#pragma once

#include <string>

#include "foundation/inventory/storage.h"

namespace Calmorren::Inventory {

// Inventories as JSON text in the engine's preferences, keyed by their id.
// Text that cannot be read is reported once and kept under
// "<id>.unreadable" before anything can overwrite it; the inventory then
// opens as absent.
class PlayerPrefsStorage final : public IStorage, public IFallbackInventoryLoader {
 public:
  static std::string UnreadableKey(std::string_view inventoryId);

  void Save(std::string_view inventoryId, const InventoryData& inventoryData) override;
  std::unique_ptr<InventoryData> Load(std::string_view inventoryId) override;
  void DestroyInventory(std::string_view inventoryId) override;
};

}  // namespace Calmorren::Inventory

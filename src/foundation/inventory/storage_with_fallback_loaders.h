#pragma once

#include <memory>
#include <vector>

#include "foundation/inventory/storage.h"

namespace Calmorren::Inventory {

// A storage that, when it has no inventory, migrates one from the first
// fallback loader that has it (saved here, deleted there).
class StorageWithFallbackLoaders final : public IStorage {
 public:
  StorageWithFallbackLoaders(std::shared_ptr<IStorage> storage,
                             std::vector<std::shared_ptr<IFallbackInventoryLoader>> fallbackInventoryLoaders);

  void Save(std::string_view inventoryId, const InventoryData& inventoryData) override;
  std::unique_ptr<InventoryData> Load(std::string_view inventoryId) override;
  void DestroyInventory(std::string_view inventoryId) override;

 private:
  std::shared_ptr<IStorage> storage;
  std::vector<std::shared_ptr<IFallbackInventoryLoader>> fallbackInventoryLoaders;
};

}  // namespace Calmorren::Inventory

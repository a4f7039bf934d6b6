/*
 * Puts one primary storage in front of an ordered list of older loaders. Save and DestroyInventory
 * go to the primary alone, while Load falls through to the loaders and moves the first hit over.
 */
#include "foundation/inventory/storage_with_fallback_loaders.h"

namespace Calmorren::Inventory {

StorageWithFallbackLoaders::StorageWithFallbackLoaders(
    std::shared_ptr<IStorage> storage, std::vector<std::shared_ptr<IFallbackInventoryLoader>> fallbackInventoryLoaders)
    : storage(std::move(storage)), fallbackInventoryLoaders(std::move(fallbackInventoryLoaders)) {}

void StorageWithFallbackLoaders::Save(std::string_view inventoryId, const InventoryData& inventoryData) {
  storage->Save(inventoryId, inventoryData);
}

std::unique_ptr<InventoryData> StorageWithFallbackLoaders::Load(std::string_view inventoryId) {
  if (auto data = storage->Load(inventoryId)) return data;
  for (const auto& loader : fallbackInventoryLoaders) {
    if (auto data = loader->Load(inventoryId)) {
      // Saving comes before destroying, so a Save that throws leaves the loader's copy in place.
      storage->Save(inventoryId, *data);
      loader->DestroyInventory(inventoryId);
      return data;
    }
  }
  return nullptr;
}

void StorageWithFallbackLoaders::DestroyInventory(std::string_view inventoryId) {
  storage->DestroyInventory(inventoryId);
}

}  // namespace Calmorren::Inventory

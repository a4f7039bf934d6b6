/*
 * Collects the parts of an inventory through chained calls and joins them in Build. The setters
 * reject empty or null arguments at once, so Build need not check them. Setting an id or storage
 * again replaces the earlier one, while loaders accumulate.
 */
#include "foundation/inventory/inventory_builder.h"

#include <stdexcept>

#include "foundation/inventory/player_prefs_storage.h"
#include "foundation/inventory/storage_with_fallback_loaders.h"

namespace Calmorren::Inventory {

std::shared_ptr<IStorage> Builder::DefaultStorage() { return std::make_shared<PlayerPrefsStorage>(); }

Builder& Builder::WithId(std::string id) {
  if (id.empty()) throw std::invalid_argument("Inventory id cannot be null or empty. (Parameter 'inventoryId')");
  inventoryId = std::move(id);
  return *this;
}

Builder& Builder::WithStorage(std::shared_ptr<IStorage> value) {
  if (!value) throw std::invalid_argument("Value cannot be null. (Parameter 'storage')");
  storage = std::move(value);
  return *this;
}

Builder& Builder::WithFallbackInventoryLoader(std::shared_ptr<IFallbackInventoryLoader> loader) {
  if (!loader) throw std::invalid_argument("Value cannot be null. (Parameter 'fallbackInventoryLoader')");
  fallbackLoaders.push_back(std::move(loader));
  return *this;
}

std::shared_ptr<IInventory> Builder::Build() const {
  // The storage is wrapped even when there are no loaders. Inventories built repeatedly share a
  // storage given by WithStorage, but each gets its own default one.
  auto wrapped = std::make_shared<StorageWithFallbackLoaders>(storage ? storage : DefaultStorage(), fallbackLoaders);
  return std::make_shared<Inventory>(inventoryId.value_or(MainInventoryId), std::move(wrapped));
}

}  // namespace Calmorren::Inventory

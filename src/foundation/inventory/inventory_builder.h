#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/inventory/inventory.h"

namespace Calmorren::Inventory {

// Assembles an inventory: id "main_inventory" and the preference storage
// unless told otherwise, with fallback loaders in the order added.
class Builder {
 public:
  static constexpr const char* MainInventoryId = "main_inventory";

  static Builder Default() { return {}; }
  static std::string DefaultInventoryId() { return MainInventoryId; }
  static std::shared_ptr<IStorage> DefaultStorage();

  // Throws std::invalid_argument for an empty id or a null argument.
  Builder& WithId(std::string inventoryId);
  Builder& WithStorage(std::shared_ptr<IStorage> storage);
  Builder& WithFallbackInventoryLoader(std::shared_ptr<IFallbackInventoryLoader> fallbackInventoryLoader);

  [[nodiscard]] std::shared_ptr<IInventory> Build() const;

 private:
  std::optional<std::string> inventoryId;
  std::shared_ptr<IStorage> storage;
  std::vector<std::shared_ptr<IFallbackInventoryLoader>> fallbackLoaders;
};

}  // namespace Calmorren::Inventory

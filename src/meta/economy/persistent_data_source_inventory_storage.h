#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "foundation/inventory/storage.h"
#include "foundation/persistent_data_source.h"

namespace meta {

// Each inventory as JSON text in "App/Inventory_<id>.json" under the
// persistent data folder, replaced whole on each save.
class PersistentDataSourceInventoryStorage final : public Calmorren::Inventory::IStorage,
                                                   public Calmorren::Inventory::IFallbackInventoryLoader {
 public:
  static std::string FilePath(std::string_view inventoryId);

  void Save(std::string_view inventoryId, const Calmorren::Inventory::InventoryData& inventoryData) override;
  // A file that cannot be used is restored from its previous generation;
  // nothing when it is missing or no good generation is left.
  std::unique_ptr<Calmorren::Inventory::InventoryData> Load(std::string_view inventoryId) override;
  void DestroyInventory(std::string_view inventoryId) override;

 private:
  Calmorren::Data::PersistentRawDataSource& DataSource(std::string_view inventoryId);

  std::map<std::string, std::unique_ptr<Calmorren::Data::PersistentRawDataSource>, std::less<>> dataSources_;
};

}  // namespace meta

/*
 * Stores inventories as JSON through one raw data source per id, created on first use and kept for
 * the life of the storage. Save, Load and DestroyInventory all go through DataSource, so they
 * share the same source for an id.
 */
#include "meta/economy/persistent_data_source_inventory_storage.h"

#include <fmt/format.h>

namespace meta {

using Calmorren::Inventory::InventoryData;

std::string PersistentDataSourceInventoryStorage::FilePath(std::string_view inventoryId) {
  return fmt::format("App/Inventory_{}.json", inventoryId);
}

void PersistentDataSourceInventoryStorage::Save(std::string_view inventoryId, const InventoryData& inventoryData) {
  Calmorren::Data::LogIfSaveFailed(DataSource(inventoryId).Save(inventoryData.ToJson()), FilePath(inventoryId));
}

std::unique_ptr<InventoryData> PersistentDataSourceInventoryStorage::Load(std::string_view inventoryId) {
  std::unique_ptr<InventoryData> loaded;
  auto& source = DataSource(inventoryId);
  (void)source.Read([&](const std::string& text) {
    return Calmorren::Data::DecodeJsonText(source.path(), text, [&loaded](const std::string& json) {
      loaded = std::make_unique<InventoryData>(InventoryData::FromJson(json));
    });
  });
  return loaded;
}

void PersistentDataSourceInventoryStorage::DestroyInventory(std::string_view inventoryId) {
  // Saving no value stands for deletion; the source itself stays in the map.
  Calmorren::Data::LogIfSaveFailed(DataSource(inventoryId).Save(std::nullopt), FilePath(inventoryId));
}

Calmorren::Data::PersistentRawDataSource& PersistentDataSourceInventoryStorage::DataSource(
    std::string_view inventoryId) {
  // The map's std::less<> lets a string_view be looked up without building a string.
  auto found = dataSources_.find(inventoryId);
  if (found == dataSources_.end())
    found = dataSources_
                .emplace(std::string(inventoryId), std::make_unique<Calmorren::Data::PersistentRawDataSource>(
                                                       FilePath(inventoryId), std::nullopt))
                .first;
  return *found->second;
}

}  // namespace meta

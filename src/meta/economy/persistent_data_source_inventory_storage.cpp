#include "meta/economy/persistent_data_source_inventory_storage.h"

#include <fmt/format.h>

#include <exception>

#include "engine/runtime/log.h"

namespace meta {

using Calmorren::Inventory::InventoryData;

std::string PersistentDataSourceInventoryStorage::FilePath(std::string_view inventoryId) {
  return fmt::format("App/Inventory_{}.json", inventoryId);
}

void PersistentDataSourceInventoryStorage::Save(std::string_view inventoryId, const InventoryData& inventoryData) {
  Calmorren::Data::LogIfSaveFailed(DataSource(inventoryId).Save(inventoryData.ToJson()), FilePath(inventoryId));
}

std::unique_ptr<InventoryData> PersistentDataSourceInventoryStorage::Load(std::string_view inventoryId) {
  const Calmorren::Data::ActionResult<std::string> read = DataSource(inventoryId).Load();
  if (read.IsError() || !read.Result) return nullptr;
  const std::string& text = *read.Result;
  if (text.find_first_not_of(" \t\r\n\v\f") == std::string::npos) return nullptr;
  try {
    return std::make_unique<InventoryData>(InventoryData::FromJson(text));
  } catch (const std::exception& error) {
    engine::Log::Error(fmt::format("Cannot parse the inventory file {}: {}", FilePath(inventoryId), error.what()));
    // Kept aside at the next save, not written over.
    DataSource(inventoryId).MarkUnreadable();
    return nullptr;
  }
}

void PersistentDataSourceInventoryStorage::DestroyInventory(std::string_view inventoryId) {
  Calmorren::Data::LogIfSaveFailed(DataSource(inventoryId).Save(std::nullopt), FilePath(inventoryId));
}

Calmorren::Data::PersistentRawDataSource& PersistentDataSourceInventoryStorage::DataSource(
    std::string_view inventoryId) {
  auto found = dataSources_.find(inventoryId);
  if (found == dataSources_.end())
    found = dataSources_
                .emplace(std::string(inventoryId), std::make_unique<Calmorren::Data::PersistentRawDataSource>(
                                                       FilePath(inventoryId), std::nullopt))
                .first;
  return *found->second;
}

}  // namespace meta

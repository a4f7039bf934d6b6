/*
 * Keeps each inventory as one JSON string in the engine's preferences, with the inventory id
 * itself as the key. Save and Load rely on InventoryData's ToJson and FromJson agreeing on the
 * format. A std::exception from parsing ends here, and the caller gets null.
 */
#include "foundation/inventory/player_prefs_storage.h"

#include "engine/prefs/player_prefs.h"
#include "engine/runtime/log.h"

namespace Calmorren::Inventory {

std::string PlayerPrefsStorage::UnreadableKey(std::string_view inventoryId) {
  return std::string(inventoryId) + ".unreadable";
}

void PlayerPrefsStorage::Save(std::string_view inventoryId, const InventoryData& inventoryData) {
  engine::PlayerPrefs::SetString(inventoryId, inventoryData.ToJson());
  engine::PlayerPrefs::Save();
}

std::unique_ptr<InventoryData> PlayerPrefsStorage::Load(std::string_view inventoryId) {
  const std::string text = engine::PlayerPrefs::GetString(inventoryId);
  // Empty text counts as no inventory, so it is neither parsed nor copied to the unreadable key.
  if (text.empty()) return nullptr;
  try {
    return std::make_unique<InventoryData>(InventoryData::FromJson(text));
  } catch (const std::exception& error) {
    // The player's counts must survive the next save over this key.
    engine::PlayerPrefs::SetString(UnreadableKey(inventoryId), text);
    engine::PlayerPrefs::Save();
    engine::Log::Exception(error);
    return nullptr;
  }
}

void PlayerPrefsStorage::DestroyInventory(std::string_view inventoryId) { engine::PlayerPrefs::DeleteKey(inventoryId); }

}  // namespace Calmorren::Inventory

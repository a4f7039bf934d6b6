/*
 * Holds the items of an inventory and converts them to and from JSON. GetItem is the lookup that
 * also creates, SetCount changes a count and tells its observers, and ToJson and FromJson carry
 * the ids and counts but no observers.
 */
#include "foundation/inventory/inventory_data.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/prefs/json_limits.h"
#include "foundation/json_codec.h"

namespace Calmorren::Inventory {

void InventoryItemData::SetCount(std::int32_t value) {
  const std::int32_t previous = count;
  count = value;
  // Raised after the assignment, so a handler that reads the count sees the new value. It is
  // raised even when the value is unchanged.
  countChanged_.Raise(value, previous);
}

InventoryItemData& InventoryData::GetItem(std::string_view itemId) {
  const auto it = std::ranges::find_if(items, [&](const auto& item) { return item->ItemId() == itemId; });
  if (it != items.end()) return **it;
  // Each item is allocated separately, so references to it stay valid when the vector grows.
  return *items.emplace_back(std::make_unique<InventoryItemData>(std::string(itemId), 0));
}

std::string InventoryData::ToJson() const {
  nlohmann::ordered_json map = nlohmann::ordered_json::object();
  // An item gem with count 5 becomes "gem":{"itemId":"gem","count":5}; the ordered map keeps the
  // order of the items.
  for (const auto& item : items) map[item->ItemId()] = {{"itemId", item->ItemId()}, {"count", item->Count()}};
  // An item id that is not valid UTF-8 is written with U+FFFD.
  return nlohmann::ordered_json{{"items", map}}.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

InventoryData InventoryData::FromJson(std::string_view text) {
  // The nesting is checked first because the parser would otherwise meet the unchecked text.
  engine::CheckJsonNesting(text);
  const auto json = nlohmann::ordered_json::parse(text);
  if (!json.is_object()) throw std::invalid_argument("an inventory must be a JSON object");
  InventoryData data;
  const auto found = json.find("items");
  if (found == json.end() || found->is_null()) return data;
  for (const auto& [key, value] : found->items()) {
    std::int32_t count = 0;
    try {
      Serialization::JsonCodec<std::int32_t>::Read(value.at("count"), count);
    } catch (const Serialization::JsonSerializationException& error) {
      throw std::out_of_range("inventory count of " + key + ": " + error.what());
    }
    // An entry without an itemId takes its key as the id.
    data.items.push_back(std::make_unique<InventoryItemData>(value.value("itemId", key), count));
  }
  return data;
}

}  // namespace Calmorren::Inventory

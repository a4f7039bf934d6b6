#include "foundation/inventory/inventory_data.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/prefs/json_limits.h"

namespace Calmorren::Inventory {

void InventoryItemData::SetCount(std::int32_t value) {
  const std::int32_t previous = count;
  count = value;
  countChanged_.Raise(value, previous);
}

InventoryItemData& InventoryData::GetItem(std::string_view itemId) {
  const auto it = std::ranges::find_if(items, [&](const auto& item) { return item->ItemId() == itemId; });
  if (it != items.end()) return **it;
  return *items.emplace_back(std::make_unique<InventoryItemData>(std::string(itemId), 0));
}

std::string InventoryData::ToJson() const {
  nlohmann::ordered_json map = nlohmann::ordered_json::object();
  for (const auto& item : items) map[item->ItemId()] = {{"itemId", item->ItemId()}, {"count", item->Count()}};
  // An item id that is not valid UTF-8 is written with U+FFFD.
  return nlohmann::ordered_json{{"items", map}}.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

InventoryData InventoryData::FromJson(std::string_view text) {
  engine::CheckJsonNesting(text);
  const auto json = nlohmann::ordered_json::parse(text);
  if (!json.is_object()) throw std::invalid_argument("an inventory must be a JSON object");
  InventoryData data;
  const auto found = json.find("items");
  if (found == json.end() || found->is_null()) return data;
  for (const auto& [key, value] : found->items()) {
    const auto count = value.at("count").get<std::int64_t>();
    if (count < std::numeric_limits<std::int32_t>::min() || count > std::numeric_limits<std::int32_t>::max())
      throw std::out_of_range("inventory count out of range: " + key);
    data.items.push_back(
        std::make_unique<InventoryItemData>(value.value("itemId", key), static_cast<std::int32_t>(count)));
  }
  return data;
}

}  // namespace Calmorren::Inventory

#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/runtime/event.h"

namespace Calmorren::Inventory {

// One named counter; CountChanged(newValue, previousValue) follows it.
class InventoryItemData {
 public:
  using InventoryModifiedDelegate = std::function<void(std::int32_t newValue, std::int32_t previousValue)>;

  InventoryItemData(std::string itemId, std::int32_t count) : itemId(std::move(itemId)), count(count) {}

  [[nodiscard]] const std::string& ItemId() const { return itemId; }
  [[nodiscard]] std::int32_t Count() const { return count; }
  void SetCount(std::int32_t value);
  engine::Event<std::int32_t, std::int32_t>& CountChanged() { return countChanged_; }

 private:
  engine::Event<std::int32_t, std::int32_t> countChanged_;
  std::string itemId;
  std::int32_t count;
};

// The items of one inventory in the order they were first touched. JSON:
// {"items":{"<id>":{"itemId":"<id>","count":<n>}}}.
class InventoryData {
 public:
  using Items = std::vector<std::unique_ptr<InventoryItemData>>;

  [[nodiscard]] const Items& GetItems() const { return items; }
  // The item, made with count 0 when missing.
  InventoryItemData& GetItem(std::string_view itemId);

  [[nodiscard]] std::string ToJson() const;
  // Throws on text that is not an inventory.
  static InventoryData FromJson(std::string_view text);

 private:
  Items items;
};

}  // namespace Calmorren::Inventory

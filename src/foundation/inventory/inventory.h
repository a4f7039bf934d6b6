#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/inventory/inventory_data.h"
#include "foundation/inventory/storage.h"

namespace Calmorren::Inventory {

class IInventory {
 public:
  virtual ~IInventory() = default;
  virtual bool Add(std::string_view itemId, std::int32_t count) = 0;
  virtual bool Remove(std::string_view itemId, std::int32_t count) = 0;
  virtual std::int32_t GetItemCount(std::string_view itemId) = 0;
  virtual engine::Subscription SubscribeItemObserver(std::string_view itemId,
                                                     InventoryItemData::InventoryModifiedDelegate handler) = 0;
  virtual void UnsubscribeItemObserver(std::string_view itemId, engine::Subscription& handler) = 0;
  // Every known item, in first-touch order.
  [[nodiscard]] virtual const InventoryData::Items& Items() const = 0;
  // Runs `changes` with the saves held back and then saves once, so the
  // changes reach the file together or not at all (also when `changes`
  // throws, with what it did). Batches may nest; the outermost saves.
  virtual void Batch(const std::function<void()>& changes) = 0;
};

// Named counters saved whole through the storage after each change;
// observers run before the save. Adds that would pass the 32-bit range are
// refused.
class Inventory final : public IInventory {
 public:
  Inventory(std::string id, std::shared_ptr<IStorage> storage);

  bool Add(std::string_view itemId, std::int32_t count) override;
  bool Remove(std::string_view itemId, std::int32_t count) override;
  std::int32_t GetItemCount(std::string_view itemId) override;
  engine::Subscription SubscribeItemObserver(std::string_view itemId,
                                             InventoryItemData::InventoryModifiedDelegate handler) override;
  void UnsubscribeItemObserver(std::string_view itemId, engine::Subscription& handler) override;
  [[nodiscard]] const InventoryData::Items& Items() const override { return data.GetItems(); }
  void Batch(const std::function<void()>& changes) override;

  void Save();

 private:
  void Changed();

  std::string id;
  std::shared_ptr<IStorage> storage;
  InventoryData data;
  int batchDepth_ = 0;
  bool batchChanged_ = false;
};

}  // namespace Calmorren::Inventory

/*
 * Keeps item counts in memory and writes the whole set to the storage when they change. Add and
 * Remove check the request, set the count, which notifies the observers, and then call Changed.
 * Changed saves at once, or only marks the change while a Batch is running.
 */
#include "foundation/inventory/inventory.h"

#include <fmt/format.h>

#include <limits>

#include "engine/runtime/log.h"

namespace Calmorren::Inventory {

Inventory::Inventory(std::string id, std::shared_ptr<IStorage> storage)
    : id(std::move(id)), storage(std::move(storage)) {
  // The parameters of the same names have been moved from, so the members must be named through
  // this. Without a stored inventory, data stays empty.
  if (auto loaded = this->storage->Load(this->id)) data = std::move(*loaded);
}

bool Inventory::Add(std::string_view itemId, std::int32_t count) {
  if (count <= 0) {
    engine::Log::Error(fmt::format("It's not possible to add {}. Value must be positive.", count));
    return false;
  }
  InventoryItemData& item = data.GetItem(itemId);
  // Compared by subtraction because the sum itself could overflow. With a count of 10, an item
  // holding more than 2147483637 is refused.
  if (item.Count() > std::numeric_limits<std::int32_t>::max() - count) {
    engine::Log::Error(fmt::format("It's not possible to add {} to {} {} items. The count would overflow.", count,
                                   item.Count(), itemId));
    return false;
  }
  item.SetCount(item.Count() + count);
  Changed();
  return true;
}

bool Inventory::Remove(std::string_view itemId, std::int32_t count) {
  if (count <= 0) {
    engine::Log::Error("It's not possible to remove negative value. Value must be positive.");
    return false;
  }
  // GetItem creates an unknown item with count 0, so a refused removal still leaves an entry that
  // the next save writes.
  InventoryItemData& item = data.GetItem(itemId);
  if (item.Count() < count) {
    engine::Log::Error(fmt::format("There are only {} {} items in inventory. It's not possible to Remove {}",
                                   item.Count(), itemId, count));
    return false;
  }
  item.SetCount(item.Count() - count);
  Changed();
  return true;
}

std::int32_t Inventory::GetItemCount(std::string_view itemId) { return data.GetItem(itemId).Count(); }

// Subscribing to an unknown item creates it with count 0, so observers can be attached before the
// first Add.
engine::Subscription Inventory::SubscribeItemObserver(std::string_view itemId,
                                                      InventoryItemData::InventoryModifiedDelegate handler) {
  return data.GetItem(itemId).CountChanged().Subscribe(std::move(handler));
}

// The subscription alone identifies the observer; the item id is not used.
void Inventory::UnsubscribeItemObserver(std::string_view, engine::Subscription& handler) { handler.Reset(); }

void Inventory::Batch(const std::function<void()>& changes) {
  struct Outermost {
    Inventory& inventory;
    // Runs on return and on an exception alike. Inner batches only lower the depth; the outermost
    // saves, and only if something changed.
    ~Outermost() {
      if (--inventory.batchDepth_ > 0 || !inventory.batchChanged_) return;
      inventory.batchChanged_ = false;
      inventory.Save();
    }
  };
  ++batchDepth_;
  const Outermost outermost{*this};
  changes();
}

void Inventory::Changed() {
  if (batchDepth_ > 0) {
    batchChanged_ = true;
  } else {
    Save();
  }
}

void Inventory::Save() { storage->Save(id, data); }

}  // namespace Calmorren::Inventory

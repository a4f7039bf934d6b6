#pragma once

#include <map>
#include <memory>
#include <utility>

#include "engine/runtime/event.h"

namespace puzzle {

// A keyed dictionary of shared values whose notifying operations raise
// events, so that controllers made at level start can follow entries that
// come and go. The plain map operations stay available and silent.
template <class TKey, class TValue>
class ReactiveDictionary {
 public:
  using Map = std::map<TKey, std::shared_ptr<TValue>>;
  using Value = std::shared_ptr<TValue>;

  ReactiveDictionary() = default;
  ReactiveDictionary(const ReactiveDictionary&) = delete;
  ReactiveDictionary& operator=(const ReactiveDictionary&) = delete;
  virtual ~ReactiveDictionary() = default;

  // Inserts only when the key is absent; false and no event otherwise.
  bool AddWithNotification(const TKey& key, Value value) {
    auto [it, inserted] = entries_.try_emplace(key, std::move(value));
    if (!inserted) return false;
    OnAdded.Raise(key, it->second);
    return true;
  }
  // False and no event when the key is absent.
  bool RemoveWithNotification(const TKey& key) {
    auto it = entries_.find(key);
    if (it == entries_.end()) return false;
    Value removed = std::move(it->second);
    entries_.erase(it);
    OnRemoved.Raise(key, removed);
    return true;
  }

  // Silent operations.
  bool Add(const TKey& key, Value value) { return entries_.try_emplace(key, std::move(value)).second; }
  bool Remove(const TKey& key) { return entries_.erase(key) > 0; }
  [[nodiscard]] bool ContainsKey(const TKey& key) const { return entries_.contains(key); }
  [[nodiscard]] Value TryGetValue(const TKey& key) const {
    auto it = entries_.find(key);
    return it == entries_.end() ? nullptr : it->second;
  }
  [[nodiscard]] std::size_t Count() const { return entries_.size(); }
  [[nodiscard]] bool Empty() const { return entries_.empty(); }
  void Clear() { entries_.clear(); }
  [[nodiscard]] auto begin() const { return entries_.begin(); }
  [[nodiscard]] auto end() const { return entries_.end(); }

  // Disposes every value that can be disposed, in key order; the entries and
  // subscribers stay.
  void Dispose() {
    if constexpr (requires(TValue & v) { v.Dispose(); }) {
      for (auto& [key, value] : entries_)
        if (value) value->Dispose();
    }
  }

  engine::Event<const TKey&, const Value&> OnAdded;
  engine::Event<const TKey&, const Value&> OnRemoved;

 private:
  Map entries_;
};

}  // namespace puzzle

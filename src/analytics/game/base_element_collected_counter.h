/*
 * Keeps a running count per key and signals each increase; listeners then ask for the counts they
 * need.
 */
#pragma once

#include <map>

#include "engine/runtime/event.h"

namespace analytics {

// Counts collected elements per element type.
template <class T>
class BaseElementCollectedCounter {
 public:
  virtual ~BaseElementCollectedCounter() = default;

  engine::Event<> CollectedCountChanged;

  void HandleCollected(const T& type) {
    // A new type starts at 0, and counting comes before the signal so listeners read the new
    // value.
    ++CollectCountByType[type];
    CollectedCountChanged.Raise();
  }
  // Looks up without inserting; an unseen type gives 0.
  [[nodiscard]] int GetCurrentCount(const T& type) const {
    const auto found = CollectCountByType.find(type);
    return found == CollectCountByType.end() ? 0 : found->second;
  }
  // Raises no event.
  void Reset() { CollectCountByType.clear(); }

 protected:
  std::map<T, int> CollectCountByType;
};

}  // namespace analytics

#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "foundation/pools/simple_pool.h"

namespace foundation {

// A pool of lists that come back empty; a recycled list keeps its storage.
template <class T>
class ListsPool : public SimplePool<std::vector<T>> {
 public:
  // -1: new lists start with the list type's default capacity.
  static constexpr std::int32_t kDefaultCapacity = -1;

  ListsPool() = default;
  ListsPool(std::size_t poolCapacity, std::int32_t defaultListCapacity)
      : SimplePool<std::vector<T>>(poolCapacity), defaultListCapacity(defaultListCapacity) {
    if (defaultListCapacity < kDefaultCapacity) throw std::invalid_argument("ListsPool: negative list capacity");
  }

 protected:
  std::vector<T> SpawnNewElement() override {
    std::vector<T> list;
    if (defaultListCapacity != kDefaultCapacity) list.reserve(static_cast<std::size_t>(defaultListCapacity));
    return list;
  }
  void HandleReset(std::vector<T>& list) override { list.clear(); }

 private:
  std::int32_t defaultListCapacity = kDefaultCapacity;
};

}  // namespace foundation

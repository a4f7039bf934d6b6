#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace foundation {

// Recycles plain in-memory values: Get hands out the most recently returned
// one, or a new one when none is waiting. Items move in and out, so a
// recycled item keeps whatever it owns (buffers, capacity). No upper bound.
template <class T>
class SimplePool {
 public:
  SimplePool() = default;
  // `capacity`: room reserved for returned items.
  explicit SimplePool(std::size_t capacity) { instances.reserve(capacity); }
  virtual ~SimplePool() = default;

  virtual T Get() {
    if (instances.empty()) return SpawnNewElement();
    T item = std::move(instances.back());
    instances.pop_back();
    return item;
  }

  virtual void Return(T item) {
    HandleReset(item);
    instances.push_back(std::move(item));
  }

 protected:
  virtual T SpawnNewElement() { return T{}; }
  virtual void HandleReset(T& /*item*/) {}

 private:
  std::vector<T> instances;  // used as a stack
};

}  // namespace foundation

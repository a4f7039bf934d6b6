#pragma once

#include <concepts>
#include <cstddef>

#include "foundation/pools/i_reusable.h"
#include "foundation/pools/simple_pool.h"

namespace foundation {

// A pool whose items prepare themselves for reuse as they come back.
template <std::derived_from<IReusable> T>
class ReusablesPool : public SimplePool<T> {
 public:
  ReusablesPool() = default;
  explicit ReusablesPool(std::size_t poolCapacity) : SimplePool<T>(poolCapacity) {}

 protected:
  void HandleReset(T& item) override { item.PrepareForReuse(); }
};

}  // namespace foundation

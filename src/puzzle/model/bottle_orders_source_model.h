#pragma once

#include <cstdint>
#include <deque>
#include <span>

namespace puzzle {

// The colour orders not yet shown, first in first out.
class BottleOrdersSourceModel {
 public:
  explicit BottleOrdersSourceModel(std::span<const std::int32_t> colorOrders)
      : orders_(colorOrders.begin(), colorOrders.end()) {}

  [[nodiscard]] bool IsAny() const { return !orders_.empty(); }
  // The queue must not be empty.
  std::int32_t Dequeue() {
    const std::int32_t next = orders_.front();
    orders_.pop_front();
    return next;
  }
  [[nodiscard]] const std::deque<std::int32_t>& Orders() const { return orders_; }

 private:
  std::deque<std::int32_t> orders_;
};

}  // namespace puzzle

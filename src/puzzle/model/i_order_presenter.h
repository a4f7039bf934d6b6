#pragma once

#include <cstdint>
#include <functional>

namespace puzzle {

class BottleModel;

// What an order slot asks of the presenter of its slot.
class IOrderPresenter {
 public:
  virtual ~IOrderPresenter() = default;
  // Queues the placement of a new order on the slot's queue, then `placed`
  // as the step after it.
  virtual void Place(std::int32_t colorId, bool isAvailable, std::function<void()> placed) = 0;
  // Queues the delivery of `bottle` to the order.
  virtual void Done(std::int32_t colorId, BottleModel& bottle) = 0;
};

}  // namespace puzzle

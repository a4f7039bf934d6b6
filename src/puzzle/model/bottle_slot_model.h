#pragma once

#include <cstdint>

#include "engine/runtime/math.h"

namespace puzzle {

// One place on the board; empty once its bottle index has left the bottles.
class BottleSlotModel {
 public:
  BottleSlotModel(std::int32_t placedBottleIndex, engine::Vector3 position)
      : placedBottleIndex_(placedBottleIndex), position_(position) {}

  [[nodiscard]] std::int32_t PlacedBottleIndex() const { return placedBottleIndex_; }
  [[nodiscard]] engine::Vector3 Position() const { return position_; }
  void SetNewBottleIndex(std::int32_t newBottleIndex) { placedBottleIndex_ = newBottleIndex; }

 private:
  std::int32_t placedBottleIndex_;
  engine::Vector3 position_;
};

}  // namespace puzzle

#pragma once

#include <cstdint>

namespace puzzle {

// Marks a bottle as a goal bottle of a need-fill level.
class BottleNeedFillModel {
 public:
  explicit BottleNeedFillModel(std::int32_t bottleIndex) : bottleIndex_(bottleIndex) {}
  [[nodiscard]] std::int32_t BottleIndex() const { return bottleIndex_; }

 private:
  std::int32_t bottleIndex_;
};

}  // namespace puzzle

#pragma once

#include <cstdint>

#include "engine/runtime/event.h"

namespace puzzle {

// A bottle frozen until enough bottles of one colour complete.
class BottleFrozenModel {
 public:
  BottleFrozenModel(std::int32_t bottleIndex, std::int32_t colorId, std::int32_t amountToUnlock)
      : bottleIndex_(bottleIndex), colorId_(colorId), amountToUnlock_(amountToUnlock) {}
  BottleFrozenModel(const BottleFrozenModel&) = delete;
  BottleFrozenModel& operator=(const BottleFrozenModel&) = delete;

  [[nodiscard]] std::int32_t BottleIndex() const { return bottleIndex_; }
  [[nodiscard]] std::int32_t ColorId() const { return colorId_; }
  [[nodiscard]] std::int32_t AmountToUnlock() const { return amountToUnlock_; }
  [[nodiscard]] bool IsComplete() const { return amountToUnlock_ <= 0; }

  // Spends up to `amount` (amounts below 1 are ignored) and reports what was
  // spent. Completion does not depend on anyone listening to OnSpended.
  void Spend(std::int32_t amount);

  // (model, amount spent)
  engine::Event<BottleFrozenModel&, std::int32_t> OnSpended;
  engine::Event<BottleFrozenModel&> OnCompleted;

 private:
  std::int32_t bottleIndex_;
  std::int32_t colorId_;
  std::int32_t amountToUnlock_;
};

}  // namespace puzzle

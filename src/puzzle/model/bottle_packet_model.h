#pragma once

#include <cstdint>

#include "engine/runtime/event.h"

namespace puzzle {

// A bottle wrapped in a packet until enough bottles of any colour complete.
class BottlePacketModel {
 public:
  BottlePacketModel(std::int32_t bottleIndex, std::int32_t amountToUnlock)
      : bottleIndex_(bottleIndex), amountToUnlock_(amountToUnlock) {}
  BottlePacketModel(const BottlePacketModel&) = delete;
  BottlePacketModel& operator=(const BottlePacketModel&) = delete;

  [[nodiscard]] std::int32_t BottleIndex() const { return bottleIndex_; }
  [[nodiscard]] std::int32_t AmountToUnlock() const { return amountToUnlock_; }
  [[nodiscard]] bool IsComplete() const { return amountToUnlock_ <= 0; }

  // Spends up to `amount` (amounts below 1 are ignored) and reports what
  // remains; true when the packet is complete after this call. Completion
  // does not depend on anyone listening to OnSpended.
  bool UnlockBySpend(std::int32_t amount);

  // (model, amount remaining)
  engine::Event<BottlePacketModel&, std::int32_t> OnSpended;
  engine::Event<BottlePacketModel&> OnCompleted;

 private:
  std::int32_t bottleIndex_;
  std::int32_t amountToUnlock_;
};

}  // namespace puzzle

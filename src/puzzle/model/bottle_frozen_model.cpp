/*
 * Counts a frozen bottle down to zero: with 2 left, Spend(5) reports 2, then completion.
 */
#include "puzzle/model/bottle_frozen_model.h"

#include <algorithm>

namespace puzzle {

void BottleFrozenModel::Spend(std::int32_t amount) {
  if (amount < 1) return;
  const std::int32_t spent = std::min(amount, amountToUnlock_);
  amountToUnlock_ -= spent;
  OnSpended.Raise(*this, spent);
  if (IsComplete()) OnCompleted.Raise(*this);
}

}  // namespace puzzle

/*
 * Counts a packet down towards zero, announcing each accepted spend before it announces
 * completion.
 */
#include "puzzle/model/bottle_packet_model.h"

#include <algorithm>

namespace puzzle {

bool BottlePacketModel::UnlockBySpend(std::int32_t amount) {
  if (amount < 1) return false;
  // Stops at zero: 3 remaining and 5 spent leaves 0, not -2.
  amountToUnlock_ -= std::min(amount, amountToUnlock_);
  OnSpended.Raise(*this, amountToUnlock_);
  if (!IsComplete()) return false;
  OnCompleted.Raise(*this);
  return true;
}

}  // namespace puzzle

/*
 * Rolls a recorded pour back on the two bottle models, which are looked up by index when the undo
 * runs rather than held from the time of the pour.
 */
#include "puzzle/powerups/pour_undo_command.h"

#include <algorithm>

namespace puzzle {

PourUndoCommand::PourUndoCommand(std::shared_ptr<BottleModelDictionary> bottleModelDictionary,
                                 std::int32_t fromBottleIndex, std::int32_t toBottleIndex, ColorArray colors)
    : bottleModelDictionary_(std::move(bottleModelDictionary)),
      fromBottleIndex_(fromBottleIndex),
      toBottleIndex_(toBottleIndex),
      colors_(std::move(colors)) {}

void PourUndoCommand::Undo() {
  const auto source = bottleModelDictionary_->TryGetValue(fromBottleIndex_);
  const auto destination = bottleModelDictionary_->TryGetValue(toBottleIndex_);
  // Both ends are checked before either changes, so layers are not taken from the destination when
  // the source is gone.
  if (!source || !destination || !colors_) return;
  // Never more than the destination holds: its layers are the pour's.
  const auto count = std::min<std::int32_t>(static_cast<std::int32_t>(colors_->size()), destination->Amount());
  destination->Pop(count, true);
  source->Push(colors_, true);
}

}  // namespace puzzle

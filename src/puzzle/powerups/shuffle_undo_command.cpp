/*
 * Puts a bottle's colours back in their order before a shuffle, but keeps colours revealed since
 * then visible.
 */
#include "puzzle/powerups/shuffle_undo_command.h"

#include <algorithm>

namespace puzzle {

ShuffleUndoCommand::ShuffleUndoCommand(std::shared_ptr<BottleModelDictionary> bottleModelDictionary,
                                       std::int32_t bottleIndex, std::vector<BottleColorModel> oldColors)
    : bottleModelDictionary_(std::move(bottleModelDictionary)),
      bottleIndex_(bottleIndex),
      oldColors_(std::move(oldColors)) {}

void ShuffleUndoCommand::Undo() {
  const auto bottle = bottleModelDictionary_->TryGetValue(bottleIndex_);
  // A bottle no longer in the dictionary leaves nothing to undo.
  if (!bottle) return;
  for (const auto& current : bottle->Colors()) {
    if (current.IsHidden) continue;
    const auto old = std::find_if(oldColors_.begin(), oldColors_.end(),
                                  [&](const BottleColorModel& color) { return color.Guid == current.Guid; });
    // Matched by Guid, since positions changed: a hidden A that was shuffled and revealed returns
    // to its old place visible.
    if (old != oldColors_.end()) old->IsHidden = false;
  }
  bottle->SetColors(oldColors_);
}

}  // namespace puzzle

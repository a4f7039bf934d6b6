/*
 * Searches the board for one playable pour, trying every ordered pair of different bottles.
 */
#include "puzzle/tips/dead_end.h"

#include "puzzle/model/move_color_bottles_rules.h"

namespace puzzle {

bool IsDeadEnd(const BottleModelDictionary& bottles) {
  for (const auto& [fromIndex, from] : bottles) {
    if (from->BlockerForPop().IsBlocked()) continue;
    for (const auto& [toIndex, to] : bottles) {
      if (fromIndex == toIndex || to->BlockerForPush().IsBlocked()) continue;
      if (MoveColorBottlesEnoughSpaceRule::IsValid(*from, *to) &&
          MoveColorBottlesEqualsTopColorRule::IsValid(*from, *to))
        return false;
    }
  }
  // Also reached with no bottles or a single one, since there is no pair to try.
  return true;
}

}  // namespace puzzle

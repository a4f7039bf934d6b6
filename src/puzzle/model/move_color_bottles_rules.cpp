/*
 * Judges a pour between two bottles by space and by colour, as separate questions that change
 * neither bottle.
 */
#include "puzzle/model/move_color_bottles_rules.h"

#include "puzzle/model/bottle_model.h"

namespace puzzle {

bool MoveColorBottlesEnoughSpaceRule::IsValid(const BottleModel& from, const BottleModel& to) {
  if (from.IsEmpty()) return false;
  // Only fullness is asked, not how many layers would fit.
  return to.IsEmpty() || !to.IsFull();
}

bool MoveColorBottlesEqualsTopColorRule::IsValid(const BottleModel& from, const BottleModel& to) {
  if (to.IsEmpty()) return !from.IsEmpty();
  if (from.IsEmpty()) return false;
  return from.TopColorId() == to.TopColorId();
}

}  // namespace puzzle

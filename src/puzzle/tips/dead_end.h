#pragma once

#include "puzzle/model/model_dictionaries.h"

namespace puzzle {

// No pour between two bottles of the board passes both pour rules. A bottle
// whose pop chain is blocked cannot be poured from and one whose push chain
// is blocked cannot be poured into (locked, frozen, packed, completed), so
// they take part only as far as they can play.
[[nodiscard]] bool IsDeadEnd(const BottleModelDictionary& bottles);

}  // namespace puzzle

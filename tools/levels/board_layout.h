#pragma once

#include <vector>

#include "engine/runtime/math.h"

namespace levels {

// Board positions in rows that suit a portrait screen: the need-fill bottles
// in the top row, the other bottles below in rows of at most five, rows
// centred and as even as possible. `needFill[i]` tells whether bottle i is a
// need-fill bottle; the result gives bottle i's position.
std::vector<engine::Vector3> LayoutBottles(const std::vector<bool>& needFill);

}  // namespace levels

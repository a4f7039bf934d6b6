#pragma once

#include "engine/runtime/math.h"

namespace engine {

// Scale of a canvas designed for `reference` pixels shown on `screen`
// pixels: `match` 0 follows the width, 1 the height, and values between
// blend the two on a logarithmic scale (so 2x wider and 2x shorter at 0.5
// gives 1).
[[nodiscard]] float ReferenceScaleFactor(Vector2 screen, Vector2 reference, float match);

}  // namespace engine

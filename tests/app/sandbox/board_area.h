#pragma once

#include "app/sandbox/level_session.h"

namespace sandbox::testing {

// The board and the colour orders above it, in world units, as the board
// tests and the benchmarks lay a level out (seen through a camera of
// orthographic size 5.5 at the origin).
inline constexpr LevelArea kBoardArea{{0, -0.4f, 0}, {5, 8.5f}, {0, 4.6f, 0}, {5, 1.2f}};
inline constexpr float kBoardCameraSize = 5.5f;

}  // namespace sandbox::testing

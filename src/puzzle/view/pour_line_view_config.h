#pragma once

#include "engine/runtime/math.h"

namespace puzzle {

// How a pour's progress maps to the stream shader's offset and slices.
struct PourLineViewConfig {
  float StartPourOffset = 0;
  float EndPourOffset = 0;
  engine::Vector2 StartCapStretch;
  engine::Vector2 EndCapStretch;
  engine::Vector2 Slice3;
};

}  // namespace puzzle

#pragma once

#include <cstdint>
#include <optional>

#include "engine/runtime/math.h"

namespace puzzle {

class BottlePresenterDictionary;

// Where a tap on bottle `index` lands in world space: the centre of its click
// handler's collider; none while the bottle has no view that takes taps.
[[nodiscard]] std::optional<engine::Vector3> BottleTapPoint(const BottlePresenterDictionary& presenters,
                                                            std::int32_t index);

}  // namespace puzzle

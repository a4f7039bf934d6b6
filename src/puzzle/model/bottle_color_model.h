#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace puzzle {

// Identity of a liquid layer for its whole life: (bottle index, start
// position, bottle capacity, 0) of the bottle it was built in.
struct ColorGuid {
  std::uint32_t a = 0, b = 0, c = 0, d = 0;
  bool operator==(const ColorGuid&) const = default;
};

// One liquid layer; a small value copied by value.
struct BottleColorModel {
  ColorGuid Guid;
  std::int32_t ColorId = 0;
  bool IsHidden = false;
  // Position in the bottle that holds it, 0 = bottom.
  std::int32_t Index = 0;

  bool operator==(const BottleColorModel&) const = default;
};

// The layers moved by one pour, bottom first. Shared: every event of one pour
// passes the same array, and subscribers may keep it (undo does).
using ColorArray = std::shared_ptr<std::vector<BottleColorModel>>;

}  // namespace puzzle

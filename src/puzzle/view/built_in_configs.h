#pragma once

#include <optional>
#include <string_view>

namespace puzzle {

// The text of the configuration asset `name` ("Puzzle/OrderViews") as the
// game was built with it, compiled in from the shipped resources; nullopt
// for a name that is not among them.
std::optional<std::string_view> BuiltInConfigText(std::string_view name);

}  // namespace puzzle

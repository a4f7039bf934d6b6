#pragma once

#include <optional>
#include <string_view>

namespace CalMorren::TechArt {

// The built-in densities of Apple device models (exact model identifiers),
// read from "TechArt/ScreenDensities" once. This game ships on Android, but
// the table is data and is kept as the kit has it.
[[nodiscard]] std::optional<float> BuiltInScreenDensity(std::string_view model);

}  // namespace CalMorren::TechArt

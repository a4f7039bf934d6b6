#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Calmorren::Data {

// The text of the built-in text asset `name`, read afresh and unloaded at
// once; nullopt (and nothing logged) when there is no such asset.
std::optional<std::string> LoadResourceText(std::string_view name);

}  // namespace Calmorren::Data

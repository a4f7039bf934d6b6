#pragma once

#include <string_view>

namespace engine {

// Whether `location` (absolute, or relative to `url`) names the same origin
// as `url`: the same scheme, host and port, the scheme's default port
// counting as given. Text that is no URL names no origin.
bool IsSameOrigin(std::string_view url, std::string_view location);

}  // namespace engine

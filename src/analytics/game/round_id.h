#pragma once

#include <string>

namespace analytics {

// A new random (version 4) GUID: 32 lower-case hex digits in 8-4-4-4-12
// groups.
std::string NewRoundId();

}  // namespace analytics

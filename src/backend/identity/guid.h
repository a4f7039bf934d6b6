#pragma once

#include <string>

namespace Calmorren::AppInfo {

// A new random (version 4) GUID, lower-case hyphenated: 36 characters.
std::string NewGuid();

}  // namespace Calmorren::AppInfo

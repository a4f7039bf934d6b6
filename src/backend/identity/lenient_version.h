#pragma once

#include <optional>
#include <string_view>

#include "foundation/semantic_version.h"

namespace Calmorren::AppInfo {

// The version `text` names; a text that is no semantic version ("1.2",
// "2", "1.2.3.4", "beta") is read from its leading numbers with the
// missing ones 0 ("1.2.0", "2.0.0", "1.2.3", "0.0.0"). `lenient` tells
// whether that happened.
Versioning::SemanticVersion ReadVersionLeniently(std::string_view text, bool* lenient = nullptr);

}  // namespace Calmorren::AppInfo

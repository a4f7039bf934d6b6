#pragma once

#include <string>
#include <string_view>

namespace Calmorren::Serialization {

// Member names to JSON names: snake case with every leading underscore
// dropped ("_installDate" -> "install_date", "URLPath" -> "url_path"). A run
// of capitals stays one word; its last capital opens a new word when a
// lower-case letter follows.
class NoLeadingUnderscoreSnakeCaseNamingStrategy {
 public:
  static std::string GetPropertyName(std::string_view member_name);
};

}  // namespace Calmorren::Serialization

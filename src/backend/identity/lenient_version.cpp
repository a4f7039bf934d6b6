#include "backend/identity/lenient_version.h"

#include <cctype>
#include <stdexcept>
#include <string>

namespace Calmorren::AppInfo {

Versioning::SemanticVersion ReadVersionLeniently(std::string_view text, bool* lenient) {
  if (lenient != nullptr) *lenient = false;
  try {
    return Versioning::SemanticVersion(text);
  } catch (const std::invalid_argument&) {
  }
  if (lenient != nullptr) *lenient = true;
  std::string numbers[3] = {"0", "0", "0"};
  std::size_t at = 0;
  for (int part = 0; part < 3 && at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])); ++part) {
    std::string digits;
    while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])) && digits.size() < 9)
      digits += text[at++];
    numbers[part] = std::to_string(std::stoi(digits));
    while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]))) ++at;
    if (at >= text.size() || text[at] != '.') break;
    ++at;
  }
  return Versioning::SemanticVersion(numbers[0] + "." + numbers[1] + "." + numbers[2]);
}

}  // namespace Calmorren::AppInfo

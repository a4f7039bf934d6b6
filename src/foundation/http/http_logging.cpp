#include "foundation/http/http_logging.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <nlohmann/json.hpp>

#include "foundation/logger_settings.h"

namespace Calmorren::Http {
namespace {

using Json = nlohmann::ordered_json;

constexpr std::string_view kMask = "********";

// Member names (lower case, with '_' and '-' dropped) that end in one of
// these hold credentials: "token", "access_token", "apiKey", "client_secret".
constexpr std::array<std::string_view, 6> kCredentialSuffixes{"token", "key", "secret", "password", "signature",
                                                              "authorization"};

bool MaskInPlace(Json& json) {
  bool masked = false;
  if (json.is_object()) {
    for (auto& [name, value] : json.items()) {
      if (IsCredentialName(name) && !value.is_null()) {
        value = std::string(kMask);
        masked = true;
      } else {
        masked = MaskInPlace(value) || masked;
      }
    }
  } else if (json.is_array()) {
    for (auto& element : json) masked = MaskInPlace(element) || masked;
  }
  return masked;
}

}  // namespace

std::shared_ptr<Logging::ILogger<>> LoggerFactoryExtensions::GetHttpLogger(Logging::ILoggerFactory& factory) {
  return factory.GetLogger(Logging::Tags{Logging::LoggingConstants::SdkTag, HttpConstants::LogTag});
}

bool IsCredentialName(std::string_view name) {
  std::string folded;
  for (const char c : name)
    if (c != '_' && c != '-') folded += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return std::ranges::any_of(kCredentialSuffixes, [&](std::string_view suffix) { return folded.ends_with(suffix); });
}

std::string MaskCredentials(std::string_view body) {
  Json json = Json::parse(body, nullptr, /*allow_exceptions=*/false);
  if (json.is_discarded() || !MaskInPlace(json)) return std::string(body);
  return json.dump();
}

}  // namespace Calmorren::Http

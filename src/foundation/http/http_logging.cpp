#include "foundation/http/http_logging.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/prefs/json_limits.h"
#include "foundation/logger_settings.h"

namespace Calmorren::Http {
namespace {

using Json = nlohmann::ordered_json;

constexpr std::string_view kMask = "********";

// Member names (lower case, with '_' and '-' dropped) that end in one of
// these hold credentials: "token", "access_token", "apiKey", "client_secret".
constexpr std::array<std::string_view, 6> kCredentialSuffixes{"token",    "key",       "secret",
                                                              "password", "signature", "authorization"};
// The advertising id and the vendor id, as the game server names them; the
// advertising id and a bidder's user token, as OpenRTB bid requests do.
constexpr std::array<std::string_view, 4> kIdentifierNames{"idfa", "idfv", "ifa", "buyeruid"};

// Absent when `text` is not JSON within the nesting limit.
std::optional<Json> ParseBounded(std::string_view text) {
  if (engine::JsonNestingDepth(text) > engine::kMaxJsonNesting) return std::nullopt;
  Json json = Json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (json.is_discarded()) return std::nullopt;
  return json;
}

bool MaskInPlace(Json& json, int depth);

// A text member that itself holds a JSON object or array, or a URL whose
// query may carry a credential (a signed download link).
bool MaskEmbedded(Json& text, int depth) {
  const auto& value = text.get_ref<const std::string&>();
  if (value.empty()) return false;
  if (value.front() != '{' && value.front() != '[') {
    if (value.find('?') == std::string::npos) return false;
    std::string masked = MaskQuery(value);
    if (masked == value) return false;
    text = std::move(masked);
    return true;
  }
  std::optional<Json> inner = ParseBounded(value);
  if (!inner || !MaskInPlace(*inner, depth + 1)) return false;
  text = inner->dump(-1, ' ', false, Json::error_handler_t::replace);
  return true;
}

// The parse bounds the nesting of one document; `depth` bounds documents
// held in texts of documents.
bool MaskInPlace(Json& json, int depth) {
  if (depth > engine::kMaxJsonNesting) return false;
  bool masked = false;
  if (json.is_object()) {
    for (auto& [name, value] : json.items()) {
      if (IsMaskedName(name) && !value.is_null()) {
        value = std::string(kMask);
        masked = true;
      } else {
        masked = MaskInPlace(value, depth + 1) || masked;
      }
    }
  } else if (json.is_array()) {
    for (auto& element : json) masked = MaskInPlace(element, depth + 1) || masked;
  } else if (json.is_string()) {
    masked = MaskEmbedded(json, depth);
  }
  return masked;
}

}  // namespace

std::shared_ptr<Logging::ILogger<>> LoggerFactoryExtensions::GetHttpLogger(Logging::ILoggerFactory& factory) {
  return factory.GetLogger(Logging::Tags{Logging::LoggingConstants::SdkTag, HttpConstants::LogTag});
}

bool IsMaskedName(std::string_view name) {
  std::string folded;
  for (const char c : name)
    if (c != '_' && c != '-') folded += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return std::ranges::any_of(kCredentialSuffixes, [&](std::string_view suffix) { return folded.ends_with(suffix); }) ||
         std::ranges::find(kIdentifierNames, folded) != kIdentifierNames.end();
}

std::string MaskCredentials(std::string_view body, std::string_view content_type) {
  if (body.empty()) return {};
  std::optional<Json> json = ParseBounded(body);
  if (!json) {
    return "(" + std::to_string(body.size()) + " bytes" +
           (content_type.empty() ? std::string() : " of " + std::string(content_type)) + ", not JSON)";
  }
  if (!MaskInPlace(*json, 0)) return std::string(body);
  return json->dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string MaskQuery(std::string_view uri) {
  const std::size_t question = uri.find('?');
  if (question == std::string_view::npos) return std::string(uri);
  std::string masked(uri.substr(0, question + 1));
  std::string_view query = uri.substr(question + 1);
  std::string_view fragment;
  if (const std::size_t hash = query.find('#'); hash != std::string_view::npos) {
    fragment = query.substr(hash);
    query = query.substr(0, hash);
  }
  bool first = true;
  while (true) {
    const std::size_t end = query.find('&');
    const std::string_view pair = query.substr(0, end);
    if (!first) masked += '&';
    first = false;
    const std::size_t equals = pair.find('=');
    if (equals != std::string_view::npos && IsMaskedName(pair.substr(0, equals))) {
      masked += pair.substr(0, equals + 1);
      masked += kMask;
    } else {
      masked += pair;
    }
    if (end == std::string_view::npos) break;
    query.remove_prefix(end + 1);
  }
  masked += fragment;
  return masked;
}

}  // namespace Calmorren::Http

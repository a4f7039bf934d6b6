/*
 * Turns JSON objects into form-encoded query strings and reports replies whose body could not be
 * parsed. GetQuery encodes names and values alike through AppendEncoded, after PlainText has
 * chosen the text of a value. The failure report goes out twice, as a line in the HTTP log and as
 * an exception in the engine's log.
 */
#include "foundation/http/http_connection_extensions.h"

#include <fmt/format.h>

#include <cctype>

#include "engine/runtime/log.h"
#include "foundation/http/http_logging.h"

namespace Calmorren::Http {
namespace {

// Form-URL-encoding: unreserved characters as they are, a space as "+",
// every other byte as %XX.
void AppendEncoded(std::string& out, std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  for (const char c : text) {
    // std::isalnum is undefined for negative values, which a plain char may hold for bytes above
    // 127.
    const auto byte = static_cast<unsigned char>(c);
    if (std::isalnum(byte) || c == '-' || c == '_' || c == '.' || c == '~') {
      out += c;
    } else if (c == ' ') {
      out += '+';
    } else {
      out += '%';
      // High half first: the two UTF-8 bytes of "é" become "%C3%A9".
      out += kHex[byte >> 4];
      out += kHex[byte & 0xF];
    }
  }
}

std::string PlainText(const Serialization::Json& value) {
  // dump() would put quotes round a string and write booleans in lower case, so both are handled
  // before it.
  if (value.is_string()) return value.get<std::string>();
  if (value.is_boolean()) return value.get<bool>() ? "True" : "False";
  return value.dump();
}

}  // namespace

std::string HttpConnectionExtensions::GetQuery(const Serialization::Json& json) {
  std::string query;
  if (!json.is_object()) return query;
  for (const auto& [name, value] : json.items()) {
    if (value.is_null() || value.is_discarded()) continue;
    if (!query.empty()) query += '&';
    AppendEncoded(query, name);
    query += '=';
    AppendEncoded(query, PlainText(value));
  }
  return query;
}

void HttpConnectionExtensions::ReportDeserializationFailure(const HttpResponse<>& response, std::string_view path,
                                                            const HttpMethod& httpMethod) {
  // The query and the body are masked here because this one message reaches both logs.
  const std::string message = fmt::format(
      "Failed to deserialize response (method: {}, status code: {}, uri: {}) as JSON: {}", httpMethod.Method(),
      StatusCodeName(response.StatusCode), MaskQuery(path), MaskCredentials(response.Content));
  const auto logger = LoggerFactoryExtensions::GetHttpLogger(Logging::LoggerFactory::Default());
  if (auto* error = logger->Error()) error->Log(message);
  try {
    // Throwing is what attaches the exception being handled as the nested one; the catch below
    // takes the new exception at once, so it does not reach the caller.
    std::throw_with_nested(HttpRequestException(message));
  } catch (const HttpRequestException& error) {
    engine::Log::Exception(error);
  }
}

}  // namespace Calmorren::Http

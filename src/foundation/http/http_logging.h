#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "foundation/logger_factory.h"

namespace Calmorren::Http {

struct HttpConstants {
  static constexpr const char* LogTag = "Http";
};

struct LoggerFactoryExtensions {
  // The shared "[KVRSDK][Http] " logger of `factory`.
  static std::shared_ptr<Logging::ILogger<>> GetHttpLogger(Logging::ILoggerFactory& factory);
};

// The copy of a body that may be written to a log: the value of every JSON
// member whose name is masked (IsMaskedName, at any depth, also inside
// texts that hold JSON) is replaced by asterisks, and so is every masked
// query parameter of a text that holds a URL. A body that is not valid JSON
// may hold anything, so only its length and `content_type` are given. The
// body itself is never altered.
std::string MaskCredentials(std::string_view body, std::string_view content_type = {});

// The copy of a URI or path that may be written to a log: query parameters
// with masked names have their values masked.
std::string MaskQuery(std::string_view uri);

// Whether the value of a JSON member or query parameter of that name is
// kept out of logs: credentials (tokens, keys, secrets, passwords,
// signatures) and the identifiers of the device (advertising and vendor id).
bool IsMaskedName(std::string_view name);

}  // namespace Calmorren::Http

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
// member whose name marks a credential (tokens, keys, secrets, passwords,
// signatures, at any depth, also inside texts that hold JSON) is replaced
// by asterisks. A body that is not valid JSON may hold anything, so only
// its length and `content_type` are given. The body itself is never altered.
std::string MaskCredentials(std::string_view body, std::string_view content_type = {});

// The copy of a URI or path that may be written to a log: query parameters
// whose names mark a credential have their values masked.
std::string MaskQuery(std::string_view uri);

// Whether a JSON member of that name holds a credential.
bool IsCredentialName(std::string_view name);

}  // namespace Calmorren::Http

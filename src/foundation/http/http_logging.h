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
// signatures, at any depth) is replaced by asterisks. Text that is not JSON
// is returned unchanged; the body itself is never altered.
std::string MaskCredentials(std::string_view body);

// Whether a JSON member of that name holds a credential.
bool IsCredentialName(std::string_view name);

}  // namespace Calmorren::Http

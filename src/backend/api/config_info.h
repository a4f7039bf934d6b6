#pragma once

#include <optional>
#include <string>

#include "foundation/json_codec.h"

namespace Calmorren::RemoteConfig {

// A pointer from the configuration document to a record hosted elsewhere:
// {"url": "..."}. Records that are themselves such pointers (the
// localisation record) derive from it and list _url among their members.
struct ConfigInfo {
  std::optional<std::string> _url;

  friend bool operator==(const ConfigInfo&, const ConfigInfo&) = default;

  GLIMO_JSON_RECORD(ConfigInfo, GLIMO_JSON_FIELD(_url))
};

}  // namespace Calmorren::RemoteConfig

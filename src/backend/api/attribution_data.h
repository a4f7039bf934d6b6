#pragma once

#include <map>
#include <optional>
#include <string>

#include "foundation/json_codec.h"

namespace Calmorren::GameServer::Data {

// The install attribution as stored by the attribution manager and sent in
// the handshake; everything absent in the empty record.
struct AttributionData {
  std::optional<std::string> MediaSource;
  std::optional<std::string> Campaign;
  std::optional<std::map<std::string, std::string>> Raw;

  GLIMO_JSON_RECORD(AttributionData, GLIMO_JSON_NAMED(MediaSource, "media_source"),
                    GLIMO_JSON_NAMED(Campaign, "campaign"), GLIMO_JSON_NAMED(Raw, "raw"))
};

struct AttributionProviderInfo {
  std::optional<AttributionData> Adjust;

  GLIMO_JSON_RECORD(AttributionProviderInfo, GLIMO_JSON_NAMED(Adjust, "adjust"))
};

}  // namespace Calmorren::GameServer::Data

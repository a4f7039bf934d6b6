#pragma once

#include <optional>
#include <string>

#include "backend/api/extension_data.h"

namespace Calmorren::GameServer::Data {

// The player's account block of a game-server reply, also kept in the app
// info file; keys it does not name are kept and written back.
struct AccountInfo {
  std::optional<std::string> PublicId;
  Data::ExtensionData ExtensionData;

  GLIMO_JSON_RECORD(AccountInfo, GLIMO_JSON_NAMED(PublicId, "public_id"))
};

}  // namespace Calmorren::GameServer::Data

GLIMO_JSON_EXTENSION_DATA_CODEC(Calmorren::GameServer::Data::AccountInfo);

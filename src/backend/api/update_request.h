#pragma once

#include <optional>
#include <string>
#include <vector>

#include "backend/api/reward.h"

namespace Calmorren::GameServer::Data {

// The "update_required" block of a game-server reply: the kind of update
// ("force", "soft", ...) and rewards passed on unread.
struct UpdateRequest {
  std::optional<std::string> Type;
  std::optional<std::vector<Rewards::Data::Reward>> Rewards;

  GLIMO_JSON_RECORD(UpdateRequest, GLIMO_JSON_NAMED(Type, "type"), GLIMO_JSON_NAMED(Rewards, "rewards"))
};

}  // namespace Calmorren::GameServer::Data

/*
 * Keeps a player's name and portrait id as a comparable record stored as JSON, under "name" and
 * "portrait_id".
 */
#pragma once

#include <string>

#include "foundation/json_codec.h"

namespace app {

struct UserProfile {
  std::string name;
  std::string portraitId;

  bool operator==(const UserProfile&) const = default;
  GLIMO_JSON_RECORD(UserProfile, GLIMO_JSON_VERBATIM(name), GLIMO_JSON_NAMED(portraitId, "portrait_id"))
};

}  // namespace app

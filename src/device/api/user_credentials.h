#pragma once

#include <string>

#include "foundation/json_codec.h"

namespace Calmorren::Zendesk {

// The user's name and e-mail for the support desk, stored in
// "Zendesk/ZendeskData.json".
struct UserCredentials {
  std::string _name;
  std::string _email;

  [[nodiscard]] const std::string& Name() const { return _name; }
  [[nodiscard]] const std::string& Email() const { return _email; }

  GLIMO_JSON_RECORD(UserCredentials, GLIMO_JSON_FIELD(_name), GLIMO_JSON_FIELD(_email))
};

struct ZendeskConstants {
  static constexpr const char* LogTag = "Zendesk";
  static constexpr const char* ResourceName = "Zendesk";
  static constexpr const char* DataPath = "Zendesk/ZendeskData.json";
};

}  // namespace Calmorren::Zendesk

#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "backend/api/remote_config_registry.h"
#include "foundation/json_codec.h"

namespace Calmorren::Popups {

// One alternative: it holds when both counters are listed.
struct Condition {
  std::optional<std::vector<std::int32_t>> _appStarts;
  std::optional<std::vector<std::int32_t>> _gameStarts;
  GLIMO_JSON_RECORD(Condition, GLIMO_JSON_FIELD(_appStarts), GLIMO_JSON_FIELD(_gameStarts))
};

struct PopupTrigger {
  std::optional<std::vector<Condition>> _conditions;
  GLIMO_JSON_RECORD(PopupTrigger, GLIMO_JSON_FIELD(_conditions))
};

// Remote "popups": the order in which popups are tried and their triggers.
struct PopupTriggerConfig {
  std::optional<std::vector<std::string>> _order;
  std::optional<std::map<std::string, std::optional<PopupTrigger>>> _triggers;
  GLIMO_JSON_RECORD(PopupTriggerConfig, GLIMO_JSON_FIELD(_order), GLIMO_JSON_FIELD(_triggers))
};

struct PopupTriggerConfigRegistrar {
  static void RegisterRemoteConfig(RemoteConfig::RemoteConfigRegistry& registry) {
    registry.Register<PopupTriggerConfig>("popups");
  }
};

// Configured: listed in the order with a trigger holding conditions.
bool IsPopupConfigured(const std::optional<PopupTriggerConfig>& config, const std::string& popupName);
// The conditions of a configured popup (empty otherwise).
std::vector<Condition> ConditionsOf(const std::optional<PopupTriggerConfig>& config, const std::string& popupName);

}  // namespace Calmorren::Popups

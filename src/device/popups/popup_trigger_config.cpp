#include "device/popups/popup_trigger_config.h"

#include <algorithm>

namespace Calmorren::Popups {

bool IsPopupConfigured(const std::optional<PopupTriggerConfig>& config, const std::string& popupName) {
  if (!config || !config->_order || !config->_triggers) return false;
  if (std::ranges::find(*config->_order, popupName) == config->_order->end()) return false;
  const auto entry = config->_triggers->find(popupName);
  return entry != config->_triggers->end() && entry->second && entry->second->_conditions &&
         !entry->second->_conditions->empty();
}

std::vector<Condition> ConditionsOf(const std::optional<PopupTriggerConfig>& config, const std::string& popupName) {
  if (!IsPopupConfigured(config, popupName)) return {};
  return *config->_triggers->at(popupName)->_conditions;
}

}  // namespace Calmorren::Popups

#include "device/popups/popup.h"

#include <algorithm>

namespace Calmorren::Popups {
namespace {

std::string Join(const std::optional<std::vector<std::int32_t>>& values) {
  std::string text;
  for (const auto value : values.value_or(std::vector<std::int32_t>{})) {
    if (!text.empty()) text += ", ";
    text += std::to_string(value);
  }
  return text;
}

bool Lists(const std::optional<std::vector<std::int32_t>>& values, std::int32_t value) {
  return values && std::ranges::find(*values, value) != values->end();
}

}  // namespace

bool Popup::ShouldIncrementAppStartCount(std::int32_t /*appStartCount*/) {
  return IsPopupConfigured(_config->Load().Result, Name());
}

bool Popup::ShouldShow(const TriggerCondition& condition) {
  // A condition lacking a list never holds; the others are still tried.
  for (const auto& alternative : ConditionsOf(_config->Load().Result, Name())) {
    Write(Logger().Info(), "AppStart: " + std::to_string(condition.AppStart) + " in [" + Join(alternative._appStarts) +
                               "], GameStart: " + std::to_string(condition.GameStart) + " in [" +
                               Join(alternative._gameStarts) + "]");
    if (Lists(alternative._appStarts, condition.AppStart) && Lists(alternative._gameStarts, condition.GameStart))
      return true;
  }
  return false;
}

}  // namespace Calmorren::Popups

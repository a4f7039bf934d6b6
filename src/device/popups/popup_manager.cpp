#include "device/popups/popup_manager.h"

#include <exception>

#include "engine/async/awaitables.h"
#include "engine/async/task_combinators.h"
#include "foundation/saturating.h"

namespace Calmorren::Popups {
namespace {

template <class Range, class Project>
std::string Join(const Range& values, Project project) {
  std::string text;
  for (const auto& value : values) {
    if (!text.empty()) text += ", ";
    text += project(value);
  }
  return text;
}

}  // namespace

PopupManager::PopupManager(std::shared_ptr<Data::IMutableDataSource<PopupsData>> counters,
                           std::shared_ptr<Data::IDataSource<PopupTriggerConfig>> config,
                           Logging::ILoggerFactory& loggerFactory, double showTimeLimit)
    : _counters(std::move(counters)),
      _config(std::move(config)),
      _logger(loggerFactory.GetLogger(Logging::Tags{"KVRSDK", "Popups"})),
      _showTimeLimit(showTimeLimit),
      _data(_counters->Load().Result.value_or(PopupsData{})) {}

void PopupManager::RegisterPopup(std::shared_ptr<IPopup> popup) {
  const std::string name = popup->Name();
  for (auto& [known, registered] : _popups) {
    if (known == name) {
      registered = std::move(popup);
      return;
    }
  }
  _popups.emplace_back(name, std::move(popup));
}

void PopupManager::IncrementAppStartCount() {
  if (_appStartIncremented) return;
  _appStartIncremented = true;
  for (const auto& [name, popup] : _popups) {
    auto& count = _data._appStartsSinceRegistration[name];
    // One failing popup leaves its count as it was; the others and the
    // save go on.
    try {
      if (popup->ShouldIncrementAppStartCount(count)) count = foundation::SaturatingIncrement(count);
    } catch (const std::exception& failure) {
      LogFailure(name, failure);
    }
  }
  Save();
}

engine::Task<> PopupManager::ShowPopups(std::string source) {
  const auto config = _config->Load().Result;
  const std::vector<std::string> order = config && config->_order ? *config->_order : std::vector<std::string>{};
  Write(_logger->Info(), "ShowPopups(\"" + source + "\")");
  Write(_logger->Info(), "Registered popups: " + Join(_popups, [](const auto& entry) { return entry.first; }));
  Write(_logger->Info(), "Popup order: " + Join(order, [](const std::string& name) { return name; }));
  for (const auto& name : order) {
    const auto entry = std::ranges::find(_popups, name, &std::pair<std::string, std::shared_ptr<IPopup>>::first);
    if (entry == _popups.end()) {
      Write(_logger->Info(), "Popup \"" + name + "\" is not registered");
      continue;
    }
    const std::shared_ptr<IPopup> popup = entry->second;
    bool show = false;
    try {
      show = popup->ShouldShow(TriggerCondition{CounterOf(name), _gameStartCounter});
    } catch (const std::exception& failure) {
      LogFailure(name, failure);
      continue;
    }
    Write(_logger->Info(), "ShouldShow \"" + name + "\": " + (show ? "True" : "False"));
    if (show) co_await ShowOne(*popup, source);
  }
}

engine::Task<> PopupManager::ShowOne(IPopup& popup, const std::string& source) {
  // A failing or silent popup is logged and the walk goes on: the intro
  // waits for this walk before it signs the player in.
  try {
    engine::Task<> shown = popup.Show(source);
    const std::size_t first = co_await engine::WhenAny(
        std::vector<engine::Task<>>{shown, engine::Delay(_showTimeLimit, engine::DelayType::Unscaled)});
    if (first == 0) {
      shown.Result();
    } else if (auto* error = _logger->Error()) {
      shown.Forget();
      error->Log("Popup \"" + popup.Name() + "\" did not finish within " +
                 std::to_string(static_cast<int>(_showTimeLimit)) + " s; going on");
    }
  } catch (const std::exception& failure) {
    LogFailure(popup.Name(), failure);
  }
}

void PopupManager::LogFailure(const std::string& name, const std::exception& failure) const {
  if (auto* error = _logger->Error()) error->Log("Popup \"" + name + "\" failed: " + failure.what());
}

std::int32_t PopupManager::CounterOf(const std::string& name) const {
  const auto found = _data._appStartsSinceRegistration.find(name);
  return found == _data._appStartsSinceRegistration.end() ? 0 : found->second;
}

void PopupManager::SetAllAppStartCount(std::int32_t newValue) {
  for (auto& [name, count] : _data._appStartsSinceRegistration) count = newValue;
  Save();
}

void PopupManager::SetAppStartCount(const std::string& popupName, std::int32_t newValue) {
  const auto found = _data._appStartsSinceRegistration.find(popupName);
  if (found == _data._appStartsSinceRegistration.end()) {
    if (auto* error = _logger->Error()) error->Log("Popup \"" + popupName + "\" is not registered");
    return;
  }
  found->second = newValue;
  Save();
}

void PopupManager::Save() {
  if (const auto saved = _counters->Save(_data); saved.ErrorCode != 0) {
    if (auto* error = _logger->Error())
      error->Log("Failed to save the popup counters. Error code: " + std::to_string(saved.ErrorCode));
  }
}

}  // namespace Calmorren::Popups

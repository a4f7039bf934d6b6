#pragma once

#include <exception>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "device/api/i_popup_manager.h"
#include "device/popups/popup_trigger_config.h"
#include "device/popups/popups_data.h"
#include "foundation/data_source.h"
#include "foundation/logger_factory.h"

namespace Calmorren::Popups {

// Counts the app starts and walks the start-up popups. A popup whose
// questions or Show fail is logged and passed over: the counters are still
// saved and the walk goes on with the next one.
class PopupManager final : public IPopupManager {
 public:
  // A popup whose Show has not finished within `showTimeLimit` seconds is
  // left behind, so one silent plug-in cannot hold the start-up.
  static constexpr double kDefaultShowTimeLimit = 180.0;

  PopupManager(std::shared_ptr<Data::IMutableDataSource<PopupsData>> counters,
               std::shared_ptr<Data::IDataSource<PopupTriggerConfig>> config, Logging::ILoggerFactory& loggerFactory,
               double showTimeLimit = kDefaultShowTimeLimit);

  void RegisterPopup(std::shared_ptr<IPopup> popup) override;
  void IncrementAppStartCount() override;
  void IncrementGameStartCount() override { ++_gameStartCounter; }
  engine::Task<> ShowPopups(std::string source) override;

  void SetAllAppStartCount(std::int32_t newValue);
  void SetAppStartCount(const std::string& popupName, std::int32_t newValue);
  void SetGameStartCount(std::int32_t newValue) { _gameStartCounter = newValue; }

 private:
  [[nodiscard]] std::int32_t CounterOf(const std::string& name) const;
  engine::Task<> ShowOne(IPopup& popup, const std::string& source);
  void Save();
  void LogFailure(const std::string& name, const std::exception& failure) const;

  std::shared_ptr<Data::IMutableDataSource<PopupsData>> _counters;
  std::shared_ptr<Data::IDataSource<PopupTriggerConfig>> _config;
  std::shared_ptr<Logging::ILogger<>> _logger;
  double _showTimeLimit;
  std::vector<std::pair<std::string, std::shared_ptr<IPopup>>> _popups;
  PopupsData _data;
  bool _appStartIncremented = false;
  std::int32_t _gameStartCounter = 0;
};

class PopupManagerDebugger final : public IPopupManagerDebugger {
 public:
  explicit PopupManagerDebugger(std::shared_ptr<PopupManager> manager) : _manager(std::move(manager)) {}
  void SetAllAppStartCount(std::int32_t newValue) override { _manager->SetAllAppStartCount(newValue); }
  void SetAppStartCount(const std::string& popupName, std::int32_t newValue) override {
    _manager->SetAppStartCount(popupName, newValue);
  }
  void SetGameStartCount(std::int32_t newValue) override { _manager->SetGameStartCount(newValue); }

 private:
  std::shared_ptr<PopupManager> _manager;
};

}  // namespace Calmorren::Popups

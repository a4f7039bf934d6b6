#pragma once

#include <memory>

#include "device/haptics/host_haptic_feedback_data.h"
#include "foundation/data_source.h"
#include "foundation/logger_factory.h"

namespace Calmorren::Host::HapticFeedback {

// Keeps one switch record for the run, loaded once from its file and
// written back on every SetData.
class HostHapticFeedbackProxy final : public Calmorren::HapticFeedback::IHapticFeedbackProxy {
 public:
  HostHapticFeedbackProxy(Logging::ILoggerFactory& loggerFactory,
                          std::shared_ptr<Data::IMutableDataSource<HostHapticFeedbackData>> dataSource);

  [[nodiscard]] std::shared_ptr<Calmorren::HapticFeedback::IHapticFeedbackData> GetData() override { return _data; }
  // Keeps `data` when it is a stored record (anything else leaves none)
  // and saves it.
  void SetData(std::shared_ptr<Calmorren::HapticFeedback::IHapticFeedbackData> data) override;

  // The handlers taken at construction, while their level is still on.
  [[nodiscard]] Logging::ILogHandler* InfoLogger() const { return _logger->Info() ? _infoLogger : nullptr; }
  [[nodiscard]] Logging::ILogHandler* WarningLogger() const { return _logger->Warning() ? _warningLogger : nullptr; }
  [[nodiscard]] Logging::ILogHandler* ErrorLogger() const { return _logger->Error() ? _errorLogger : nullptr; }

 private:
  std::shared_ptr<Logging::ILogger<HostHapticFeedbackProxy>> _logger;
  Logging::ILogHandler* _infoLogger;
  Logging::ILogHandler* _warningLogger;
  Logging::ILogHandler* _errorLogger;
  std::shared_ptr<Data::IMutableDataSource<HostHapticFeedbackData>> _dataSource;
  std::shared_ptr<HostHapticFeedbackData> _data;
};

}  // namespace Calmorren::Host::HapticFeedback

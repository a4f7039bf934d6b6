/*
 * Connects the engine's switch to a mutable data source. GetData hands out the shared record
 * itself, so the engine changes that object in place and then passes it to SetData to have it
 * saved.
 */
#include "device/haptics/host_haptic_feedback_proxy.h"

#include <string>

namespace Calmorren::Host::HapticFeedback {

HostHapticFeedbackProxy::HostHapticFeedbackProxy(
    Logging::ILoggerFactory& loggerFactory,
    std::shared_ptr<Data::IMutableDataSource<HostHapticFeedbackData>> dataSource)
    : _logger(loggerFactory.GetLogger<HostHapticFeedbackProxy>({})),
      _infoLogger(_logger->Info()),
      _warningLogger(_logger->Warning()),
      _errorLogger(_logger->Error()),
      _dataSource(std::move(dataSource)) {
  auto loaded = _dataSource->Load();
  if (loaded.IsError() && ErrorLogger())
    ErrorLogger()->Log("Failed to load haptic feedback data from storage. Error code: " +
                       std::to_string(loaded.ErrorCode));
  // With no result _data stays null, which ReadHapticSwitch reads as off.
  if (loaded.Result) _data = std::make_shared<HostHapticFeedbackData>(*loaded.Result);
}

void HostHapticFeedbackProxy::SetData(std::shared_ptr<Calmorren::HapticFeedback::IHapticFeedbackData> data) {
  _data = std::dynamic_pointer_cast<HostHapticFeedbackData>(std::move(data));
  // Without a record the source is given nullopt. A failed save is only logged, and the new record
  // stays in memory.
  Calmorren::Data::LogIfSaveFailed(
      _dataSource->Save(_data ? std::optional<HostHapticFeedbackData>(*_data) : std::nullopt), "Haptic feedback data");
}

}  // namespace Calmorren::Host::HapticFeedback

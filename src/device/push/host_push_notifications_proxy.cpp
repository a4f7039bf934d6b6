/*
 * Loads the push record once at construction and from then on answers from memory, saving at each
 * SetPushNotificationsData.
 */
#include "device/push/host_push_notifications_proxy.h"

namespace Calmorren::PushNotifications::Proxy::Host {

HostPushNotificationsProxy::HostPushNotificationsProxy(
    std::shared_ptr<Data::IMutableDataSource<HostPushNotificationsData>> data,
    std::shared_ptr<PushTokenSubmitter> submitter, std::shared_ptr<NativePopup::INativePopup> nativePopup,
    engine::Event<bool>& focus, Logging::ILoggerFactory& loggerFactory)
    : _data(std::move(data)),
      _submitter(std::move(submitter)),
      _nativePopup(std::move(nativePopup)),
      _logger(loggerFactory.GetLogger(Logging::Tags{})),
      _focus(focus.Subscribe([this](bool hasFocus) { _applicationFocus.Raise(hasFocus); })) {
  const auto loaded = _data->Load();
  if (loaded.IsError()) {
    if (auto* error = _logger->Error())
      error->Log("Failed to load push notifications data from storage. Error code: " +
                 std::to_string(loaded.ErrorCode));
  }
  // The defaults are an argument and so are read from the preferences even when a record was
  // loaded. They are not saved here; that waits for the first SetPushNotificationsData.
  _record = loaded.Result.value_or(DefaultPushNotificationsData());
}

// Memory changes first: when saving fails, this run still works with the new record.
void HostPushNotificationsProxy::SetPushNotificationsData(const HostPushNotificationsData& record) {
  _record = record;
  Calmorren::Data::LogIfSaveFailed(_data->Save(_record), "Push notifications data");
}

}  // namespace Calmorren::PushNotifications::Proxy::Host

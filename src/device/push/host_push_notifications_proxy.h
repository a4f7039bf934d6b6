/*
 * Joins the app services the push classes need behind one object, so that they share a single
 * in-memory record and a single focus event. The permissions keep their request flag in that
 * record and the remote channel reads its token from it. Focus changes come in through one
 * subscription and go out again through ApplicationFocusEvent.
 */
#pragma once

#include <memory>

#include "device/api/i_native_popup.h"
#include "device/push/host_push_notifications_data.h"
#include "device/push/push_token_submitter.h"
#include "engine/runtime/event.h"
#include "foundation/data_source.h"
#include "foundation/logger_factory.h"

namespace Calmorren::PushNotifications::Proxy::Host {

// What the push package reaches of the app: identity, its persisted data,
// the push service and the application-focus events.
class HostPushNotificationsProxy {
 public:
  HostPushNotificationsProxy(std::shared_ptr<Data::IMutableDataSource<HostPushNotificationsData>> data,
                             std::shared_ptr<PushTokenSubmitter> submitter,
                             std::shared_ptr<NativePopup::INativePopup> nativePopup, engine::Event<bool>& focus,
                             Logging::ILoggerFactory& loggerFactory);

  [[nodiscard]] PushAppIdentity Identity() const { return _submitter->Identity(); }
  [[nodiscard]] const std::shared_ptr<PushTokenSubmitter>& Submitter() const { return _submitter; }
  engine::Task<bool> ShowPopup(std::string title, std::string body, std::string okText, std::string cancelText) {
    return _nativePopup->ShowPopup(std::move(title), std::move(body), std::move(okText), std::move(cancelText));
  }
  // A reference into the live record: an edit made through it shows at once but is not saved. To
  // keep a change, edit a copy and pass it to SetPushNotificationsData, as RequestPermission does.
  [[nodiscard]] HostPushNotificationsData& GetPushNotificationsData() { return _record; }
  void SetPushNotificationsData(const HostPushNotificationsData& record);
  engine::Event<bool>& ApplicationFocusEvent() { return _applicationFocus; }

 private:
  std::shared_ptr<Data::IMutableDataSource<HostPushNotificationsData>> _data;
  std::shared_ptr<PushTokenSubmitter> _submitter;
  std::shared_ptr<NativePopup::INativePopup> _nativePopup;
  std::shared_ptr<Logging::ILogger<>> _logger;
  HostPushNotificationsData _record;
  // Declared before _focus, so it is built first and destroyed later, and the handler that raises
  // it finds a live event.
  engine::Event<bool> _applicationFocus;
  engine::Subscription _focus;
};

}  // namespace Calmorren::PushNotifications::Proxy::Host

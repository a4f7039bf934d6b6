/*
 * Builds the objects of the push package from the bottom up and joins them in one facade. The
 * stored data and the token submitter feed the host proxy; permissions, local and remote
 * notifications are all built on that proxy; the facade receives these three, the token sender and
 * analytics. Nothing is started here: that waits for Initialize.
 */
#include "device/host/push_notifications_composer.h"

#include "engine/runtime/system_info.h"
#include "foundation/persistent_data_source.h"

namespace Calmorren::Host::PushNotifications {

namespace Push = ::Calmorren::PushNotifications;
using Push::Proxy::Host::HostPushNotificationsData;

PushNotificationsComposer::PushNotificationsComposer(
    Logging::ILoggerFactory& loggerFactory, std::function<Push::Proxy::Host::PushAppIdentity()> identity,
    engine::Event<bool>& applicationFocus, std::shared_ptr<NativePopup::INativePopup> nativePopup,
    std::shared_ptr<Analytics::IAnalytics> analytics, std::shared_ptr<Http::IHttpConnection> pushService,
    std::shared_ptr<platform::push::NotificationPermissionPlatform> permissionPlatform,
    std::shared_ptr<platform::push::LocalNotificationsPlatform> localNotificationsPlatform) {
  // Backed by PushNotifications/PushNotificationsData.json, with DefaultPushNotificationsData() as
  // the default value.
  auto data = std::make_shared<Data::PersistentDataSource<HostPushNotificationsData>>(
      std::filesystem::path("PushNotifications") / "PushNotificationsData.json",
      Push::Proxy::Host::DefaultPushNotificationsData());
  // Shared by the proxy and the token sender below, so both submit through one connection. The
  // identity is handed on as a function and is not called here.
  auto submitter = std::make_shared<Push::Proxy::Host::PushTokenSubmitter>(std::move(pushService), std::move(identity));
  // One proxy serves permissions, local and remote notifications; giving them separate ones would
  // split the state they have in common.
  auto proxy = std::make_shared<Push::Proxy::Host::HostPushNotificationsProxy>(data, submitter, std::move(nativePopup),
                                                                               applicationFocus, loggerFactory);
  auto permissions =
      std::make_shared<Push::AndroidPushNotificationsPermissions>(proxy, std::move(permissionPlatform), loggerFactory);
  auto local =
      std::make_shared<Push::AndroidLocalNotifications>(proxy, std::move(localNotificationsPlatform), loggerFactory);
  // Gets the same permissions object as the facade, so it has to be created after it.
  auto remote = std::make_shared<Push::AndroidRemotePushNotifications>(proxy, permissions, loggerFactory);
  // The operating system text is read once, at construction.
  auto sender =
      std::make_shared<Push::PushTokenSender>(submitter, engine::SystemInfo::OperatingSystem(), loggerFactory);
  _pushNotifications = std::make_shared<Push::PushNotifications>(permissions, local, remote, sender,
                                                                 std::move(analytics), loggerFactory);
}

}  // namespace Calmorren::Host::PushNotifications

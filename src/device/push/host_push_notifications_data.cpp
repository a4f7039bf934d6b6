/*
 * Builds the starting push record from three older preference entries; it only reads them and
 * leaves saving to the proxy.
 */
#include "device/push/host_push_notifications_data.h"

#include "engine/prefs/player_prefs.h"
#include "foundation/json_serializer.h"

namespace Calmorren::PushNotifications::Proxy::Host {

HostPushNotificationsData DefaultPushNotificationsData() {
  HostPushNotificationsData data;
  // The check keeps a missing entry as nullopt, distinct from a token that is stored but empty.
  if (engine::PlayerPrefs::HasKey("KVR_AndroidRemotePushNotifications_PushToken"))
    data._pushToken = engine::PlayerPrefs::GetString("KVR_AndroidRemotePushNotifications_PushToken");
  data._permissionWasRequested =
      engine::PlayerPrefs::GetInt("KVR_PushNotifications_Android_PermissionWasRequested") == 1;
  const std::string categories = engine::PlayerPrefs::GetString("LastRegisteredLocalPushNotificationsCategories");
  try {
    // A text that yields no value and one that makes the parser throw both end as an empty list.
    data._registeredCategoryIds = Serialization::JsonSerializer()
                                      .FromText<std::vector<std::string>>(categories)
                                      .value_or(std::vector<std::string>{});
  } catch (const std::exception&) {
    data._registeredCategoryIds.clear();
  }
  return data;
}

}  // namespace Calmorren::PushNotifications::Proxy::Host

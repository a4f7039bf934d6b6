#pragma once

#include <memory>
#include <string>

#include "engine/async/task.h"
#include "engine/runtime/event.h"

namespace Calmorren::AdvertisingId {

struct AdvertisingIdConstants {
  static constexpr const char* ZeroAdvertisingId = "00000000-0000-0000-0000-000000000000";
  // The id as plain text (not JSON), under the persistent data folder.
  static constexpr const char* AdvertisingIdDataPath = "AdvertisingId/AdvertisingIdData.json";
};

enum class AuthorizationStatus : int { NotDetermined = 0, Restricted = 1, Denied = 2, Authorized = 3 };

// Implemented by the analytics side: told when tracking is authorised.
class IAdvertisingIdAnalyticsEventListener {
 public:
  virtual ~IAdvertisingIdAnalyticsEventListener() = default;
  virtual void OnAdvertisingIdConsentGranted() = 0;
};

// The device's advertising id, remembered across runs. The all-zero id
// stands for limited tracking and for a plug-in that did not answer in
// time. Main thread only.
class IAdvertisingIdManager {
 public:
  using AdvertisingIdChangedEvent = engine::Event<const std::string&>;

  virtual ~IAdvertisingIdManager() = default;

  // Raised with the new id by a fetch asked to announce a change.
  virtual AdvertisingIdChangedEvent& AdvertisingIdChanged() = 0;
  // The current id: the stored one until a fetch replaces it.
  [[nodiscard]] virtual const std::string& AdvertisingId() const = 0;
  [[nodiscard]] virtual AuthorizationStatus Status() const = 0;
  virtual engine::Task<AuthorizationStatus> Authorize() = 0;
  // Asks the plug-in, waiting at most `timeoutInMilliseconds` of real
  // time; a changed id is saved and, when asked, announced. Completes with
  // the id now current.
  virtual engine::Task<std::string> FetchAdvertisingId(int timeoutInMilliseconds, bool shouldTriggerChangedEvent) = 0;
  // Keeps `listener` (a later call replaces it).
  virtual void RegisterAnalyticsEventListener(std::shared_ptr<IAdvertisingIdAnalyticsEventListener> listener) = 0;
};

}  // namespace Calmorren::AdvertisingId

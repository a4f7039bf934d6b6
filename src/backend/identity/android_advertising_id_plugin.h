#pragma once

#include <string>
#include <vector>

#include "backend/identity/advertising_id_plugin.h"
#include "backend/identity/advertising_id_plugin_callback.h"
#include "engine/runtime/event.h"
#include "engine/runtime/object_ref.h"

namespace Calmorren::AdvertisingId {

// Asks the advertising-id plug-in: its cached answer at once, else a fetch
// answered later by message. Every request still waiting is answered by
// the one reply, so overlapping callers all get the id.
class AndroidAdvertisingIdPlugin final : public IAdvertisingIdPlugin {
 public:
  AndroidAdvertisingIdPlugin() = default;
  // Takes its receiver object with it.
  ~AndroidAdvertisingIdPlugin() override;
  AndroidAdvertisingIdPlugin(const AndroidAdvertisingIdPlugin&) = delete;
  AndroidAdvertisingIdPlugin& operator=(const AndroidAdvertisingIdPlugin&) = delete;

  [[nodiscard]] AuthorizationStatus Status() const override { return AuthorizationStatus::Authorized; }
  void RequestAuthorization(std::function<void(AuthorizationStatus)> callback) override {
    if (callback) callback(AuthorizationStatus::Authorized);
  }
  // A cached answer that is not "<id>;<True|False>" throws to the caller.
  void RequestAdvertisingId(AdvertisingIdCallback callback) override;

 private:
  void InvokeAdvertisingIdCallback(const std::string& text);
  void Answer(const std::string& id, bool trackingEnabled);
  void EnsureReceiver();

  engine::ObjectRef<AdvertisingIdPluginCallback> _callback;
  std::vector<AdvertisingIdCallback> pendingCallbacks_;
  engine::Subscription successSubscription_;
  engine::Subscription errorSubscription_;
};

}  // namespace Calmorren::AdvertisingId

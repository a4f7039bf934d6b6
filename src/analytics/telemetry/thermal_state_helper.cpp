/*
 * Connects the plug-in's thermal listener to an engine event. Enabling acquires the native object
 * and adds the listener; disabling removes the listener and releases the object. Each status the
 * plug-in reports is converted to an integer and raised to the event's subscribers, on the thread
 * that made the call.
 */
#include "analytics/telemetry/thermal_state_helper.h"

#include "engine/android/android_java_class.h"
#include "platform/telemetry/telemetry_class_names.h"

namespace Calmorren::Telemetry {
namespace {

// Thermal status listeners came with Android 10.
constexpr std::int32_t kLastUnsupportedSdk = 28;

}  // namespace

ThermalStatusAndroidProxy::ThermalStatusAndroidProxy()
    : thermalStatusObject_("ThermalStatus", NativePlugInObject::Construct(platform::telemetry::kThermalStatusClass),
                           {"addStatusListener", "removeStatusListener", "getThermalStatus"}),
      listener_(std::make_shared<engine::android::JavaObject>(platform::telemetry::kThermalStatusListenerClass)) {
  // The callback holds the event weakly because the plug-in may keep the listener after this proxy
  // is gone. The lock then fails and the status is dropped; when it succeeds, it keeps the event
  // alive while it is raised.
  const std::weak_ptr<engine::Event<std::int32_t>> changed = onThermalStatusChanged_;
  listener_->Define("onThermalStatusChanged",
                    [changed](std::span<const engine::android::JavaValue> args) -> engine::android::JavaValue {
                      const auto event = changed.lock();
                      if (event && !args.empty()) event->Raise(engine::android::FromJava<std::int32_t>(args[0]));
                      return {};
                    });
}

bool ThermalStatusAndroidProxy::IsThermalStatusSupported() {
  try {
    return engine::android::AndroidJavaClass(platform::telemetry::kBuildVersionClass)
               .GetStatic<std::int32_t>("SDK_INT") > kLastUnsupportedSdk;
  } catch (const engine::android::JavaException&) {
    // A version that cannot be read counts as unsupported, so SetEnabled does nothing.
    return false;
  }
}

void ThermalStatusAndroidProxy::SetEnabled(bool enable) {
  if (!IsThermalStatusSupported()) return;
  if (enable) thermalStatusObject_.Acquire();
  // Adding and removing pass the same listener_ object, so the removal names the one that was
  // added. It must come before Release, after which there is no object to call.
  if (thermalStatusObject_.Held())
    thermalStatusObject_.Call(enable ? "addStatusListener" : "removeStatusListener", listener_);
  if (!enable) thermalStatusObject_.Release();
}

std::int32_t ThermalStatusAndroidProxy::GetThermalStatus() const {
  if (!thermalStatusObject_.Held()) return -1;
  return thermalStatusObject_.Call<std::int32_t>("getThermalStatus");
}

}  // namespace Calmorren::Telemetry

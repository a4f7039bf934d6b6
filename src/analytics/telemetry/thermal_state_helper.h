#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "analytics/telemetry/native_plug_in_object.h"
#include "engine/android/java_object.h"
#include "engine/runtime/event.h"

namespace Calmorren::Telemetry {

// Listens to the plug-in's thermal status through an object the plug-in
// sees as its ThermalStatusListener. On the device the status arrives on a
// thread of the plug-in's; subscribers only store it.
class ThermalStatusAndroidProxy {
 public:
  ThermalStatusAndroidProxy();
  // Does nothing below Android API level 29. Throws when the plug-in's
  // methods cannot be found (logged).
  void SetEnabled(bool enable);
  // -1 without a native object.
  [[nodiscard]] std::int32_t GetThermalStatus() const;
  engine::Event<std::int32_t>& OnThermalStatusChanged() { return *onThermalStatusChanged_; }

  static bool IsThermalStatusSupported();

 private:
  NativePlugInObject thermalStatusObject_;
  // Shared with the listener object, which the plug-in may outlive us holding.
  std::shared_ptr<engine::Event<std::int32_t>> onThermalStatusChanged_ =
      std::make_shared<engine::Event<std::int32_t>>();
  engine::android::JavaObjectPtr listener_;
};

class ThermalStateHelper {
 public:
  void SetEnabled(bool enable) { proxy_.SetEnabled(enable); }
  [[nodiscard]] std::int32_t GetThermalState() const { return proxy_.GetThermalStatus(); }
  // The Android thermal status (0 none … 6 shutdown), unchanged.
  [[nodiscard]] engine::Subscription SubscribeToChanges(std::function<void(std::int32_t)> callback) {
    return proxy_.OnThermalStatusChanged().Subscribe(std::move(callback));
  }

 private:
  ThermalStatusAndroidProxy proxy_;
};

}  // namespace Calmorren::Telemetry

#pragma once

#include <string>

#include "engine/runtime/system_info.h"

namespace Calmorren::LiveOps {

// The id every request names its device by ("idfv").
class IDeviceUniqueIdentifier {
 public:
  virtual ~IDeviceUniqueIdentifier() = default;
  [[nodiscard]] virtual std::string GetDeviceUniqueIdentifier() const = 0;
};

// The engine's id of this device.
class DeviceUniqueIdentifier final : public IDeviceUniqueIdentifier {
 public:
  [[nodiscard]] std::string GetDeviceUniqueIdentifier() const override {
    return engine::SystemInfo::DeviceUniqueIdentifier();
  }
};

}  // namespace Calmorren::LiveOps

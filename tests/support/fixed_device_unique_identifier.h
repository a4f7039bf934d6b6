#pragma once

#include <string>
#include <utility>

#include "liveops/core/device_unique_identifier.h"

namespace test_support {

// A device id that does not depend on the machine the tests run on.
class FixedDeviceUniqueIdentifier final : public Calmorren::LiveOps::IDeviceUniqueIdentifier {
 public:
  explicit FixedDeviceUniqueIdentifier(std::string id = "device-1") : id_(std::move(id)) {}
  [[nodiscard]] std::string GetDeviceUniqueIdentifier() const override { return id_; }

 private:
  std::string id_;
};

}  // namespace test_support

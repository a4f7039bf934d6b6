#pragma once

#include <memory>

namespace Calmorren::AppInfo {

class IDeviceDisplay {
 public:
  virtual ~IDeviceDisplay() = default;
  [[nodiscard]] virtual int StatusBarHeightInPixels() const = 0;
  [[nodiscard]] virtual float ScaleFactor() const = 0;
  [[nodiscard]] virtual float NativeScaleFactor() const = 0;
};

// Platforms without a display density: scale 1.
class DeviceDisplay : public IDeviceDisplay {
 public:
  static std::shared_ptr<IDeviceDisplay> Create();
  [[nodiscard]] int StatusBarHeightInPixels() const override { return 0; }
  [[nodiscard]] float ScaleFactor() const override { return 1; }
  [[nodiscard]] float NativeScaleFactor() const override { return 1; }
};

// The scale is the screen's dots per inch over the baseline density.
class AndroidDeviceDisplay final : public IDeviceDisplay {
 public:
  static constexpr float BaselineDensity = 160.0f;
  [[nodiscard]] int StatusBarHeightInPixels() const override { return 0; }
  [[nodiscard]] float ScaleFactor() const override;
  [[nodiscard]] float NativeScaleFactor() const override { return ScaleFactor(); }
};

}  // namespace Calmorren::AppInfo

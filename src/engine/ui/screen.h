#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/runtime/math.h"
#include "engine/runtime/player_loop.h"

namespace engine {

// The engine's orientation codes.
enum class ScreenOrientation {
  Unknown = 0,
  Portrait = 1,
  PortraitUpsideDown = 2,
  LandscapeLeft = 3,
  LandscapeRight = 4,
  AutoRotation = 5
};

// The screen as the game sees it: its size in pixels (the render
// system's), its dots per inch and the safe area (pixels, origin bottom
// left) clear of notches and system bars. The whole screen is safe unless
// a platform layer or a test says otherwise.
//
// On the desktop a run can pose as a device with launch arguments:
// "--screen-dpi=420", "--refresh-rate=90", "--device-model=iPad4,7", "--orientation=3" (a code
// above) and "--safe-area=X,Y,W,H"; the size itself is the window's
// ("--size").
class Screen {
 public:
  // The display's refresh rate as a ratio (59.94 Hz is 60000/1001).
  struct RefreshRate {
    std::uint32_t numerator = 60;
    std::uint32_t denominator = 1;
    [[nodiscard]] double value() const { return denominator == 0 ? 0.0 : double(numerator) / denominator; }
  };

  explicit Screen(PlayerLoop& loop);

  [[nodiscard]] int width() const;
  [[nodiscard]] int height() const;
  [[nodiscard]] float dpi() const { return dpi_; }
  void set_dpi(float dpi) { dpi_ = dpi; }
  // Clipped to the screen.
  [[nodiscard]] Rect safeArea() const;
  void set_safeArea(Rect area) { safe_area_ = area; }
  void ResetSafeArea() { safe_area_.reset(); }

  // 60 Hz unless set or posed with "--refresh-rate=90".
  [[nodiscard]] RefreshRate refreshRate() const { return refresh_rate_; }
  void set_refreshRate(RefreshRate rate) { refresh_rate_ = rate; }

  // Unknown unless set: a desktop window has no sensor.
  [[nodiscard]] ScreenOrientation orientation() const { return orientation_; }
  void set_orientation(ScreenOrientation orientation) { orientation_ = orientation; }
  // The platform's model identifier; empty on the desktop unless posed.
  [[nodiscard]] const std::string& deviceModel() const { return device_model_; }
  void set_deviceModel(std::string model) { device_model_ = std::move(model); }

  // Which orientations auto-rotation may turn to.
  bool autorotateToPortrait = true;
  bool autorotateToPortraitUpsideDown = true;
  bool autorotateToLandscapeLeft = true;
  bool autorotateToLandscapeRight = true;

  // Reads the launch arguments above; malformed values are ignored with a
  // warning.
  void ApplyLaunchArguments();

 private:
  PlayerLoop& loop_;
  float dpi_ = 160;
  std::optional<Rect> safe_area_;
  RefreshRate refresh_rate_;
  ScreenOrientation orientation_ = ScreenOrientation::Unknown;
  std::string device_model_;
};

}  // namespace engine

#pragma once

#include <optional>

#include "engine/runtime/math.h"
#include "engine/runtime/player_loop.h"

namespace engine {

// The screen as the game sees it: its size in pixels (the render
// system's), its dots per inch and the safe area (pixels, origin bottom
// left) clear of notches and system bars. The whole screen is safe unless
// a platform layer or a test says otherwise.
class Screen {
 public:
  explicit Screen(PlayerLoop& loop) : loop_(loop) {}

  [[nodiscard]] int width() const;
  [[nodiscard]] int height() const;
  [[nodiscard]] float dpi() const { return dpi_; }
  void set_dpi(float dpi) { dpi_ = dpi; }
  // Clipped to the screen.
  [[nodiscard]] Rect safeArea() const;
  void set_safeArea(Rect area) { safe_area_ = area; }
  void ResetSafeArea() { safe_area_.reset(); }

 private:
  PlayerLoop& loop_;
  float dpi_ = 160;
  std::optional<Rect> safe_area_;
};

}  // namespace engine

#pragma once

#include "engine/ui/screen.h"

namespace app {

// The height of the unsafe band at the top of the screen (0 without a
// notch), by which top content moves down.
class UiSafeAreaService {
 public:
  explicit UiSafeAreaService(const engine::Screen& screen) : screen_(&screen) {}
  virtual ~UiSafeAreaService() = default;

  // In screen pixels.
  [[nodiscard]] virtual float GetOffset() const {
    const engine::Rect safe = screen_->safeArea();
    return static_cast<float>(screen_->height()) - safe.y - safe.height;
  }

 protected:
  // For a stand-in that answers a fixed offset.
  UiSafeAreaService() = default;

 private:
  const engine::Screen* screen_ = nullptr;
};

}  // namespace app

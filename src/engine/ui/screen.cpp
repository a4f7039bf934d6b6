#include "engine/ui/screen.h"

#include <algorithm>

#include "engine/render/render_system.h"

namespace engine {

int Screen::width() const { return static_cast<int>(loop_.Service<RenderSystem>().screen_size().x); }
int Screen::height() const { return static_cast<int>(loop_.Service<RenderSystem>().screen_size().y); }

Rect Screen::safeArea() const {
  const auto w = static_cast<float>(width()), h = static_cast<float>(height());
  if (!safe_area_) return {0, 0, w, h};
  const float x0 = std::clamp(safe_area_->x, 0.0f, w), y0 = std::clamp(safe_area_->y, 0.0f, h);
  const float x1 = std::clamp(safe_area_->xMax(), x0, w), y1 = std::clamp(safe_area_->yMax(), y0, h);
  return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace engine

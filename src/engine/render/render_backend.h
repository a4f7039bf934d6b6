#pragma once

#include "engine/render/draw_list.h"
#include "engine/runtime/math.h"

namespace engine {

// Draws a frame's draw list onto a target of a fixed pixel size.
class RenderBackend {
 public:
  virtual ~RenderBackend() = default;
  // Clears to `clear`, then draws the commands in drawing order.
  virtual void DrawFrame(const DrawList& list, Color clear) = 0;
  [[nodiscard]] virtual Vector2 size() const = 0;
};

}  // namespace engine

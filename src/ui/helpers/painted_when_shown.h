#pragma once

#include <functional>
#include <memory>

#include "engine/render/sprite.h"
#include "engine/runtime/component.h"

namespace ui::helpers {

// Gives its object's image the sprite `paint` makes while the object shows
// and lets go of it once hidden: pictures a screen keeps hidden hold no
// texels (`paint` may hand out a cached sprite, so showing again is cheap).
// Add it to an inactive object; on an active one it paints at once.
class PaintedWhenShown : public engine::ComponentBase<PaintedWhenShown> {
 public:
  using Paint = std::function<std::shared_ptr<engine::Sprite>()>;

  // A copy holds no sprite of its own until it shows.
  PaintedWhenShown() = default;
  PaintedWhenShown(const PaintedWhenShown& other) : ComponentBase(other), paint_(other.paint_) {}

  void set_paint(Paint paint) { paint_ = std::move(paint); }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Paint paint_;
  bool painted_ = false;
};

}  // namespace ui::helpers

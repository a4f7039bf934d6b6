#include "ui/helpers/painted_when_shown.h"

#include "engine/runtime/game_object.h"
#include "engine/ui/image.h"

namespace ui::helpers {

void PaintedWhenShown::OnEnable() {
  auto* image = GetComponent<engine::Image>();
  if (paint_ && image != nullptr && image->sprite() == nullptr) {
    image->set_sprite(paint_());
    painted_ = true;
  }
}

void PaintedWhenShown::OnDisable() {
  // Only what it painted: a sprite given otherwise stays.
  if (auto* image = GetComponent<engine::Image>(); image != nullptr && painted_) image->set_sprite(nullptr);
  painted_ = false;
}

}  // namespace ui::helpers

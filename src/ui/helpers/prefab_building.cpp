#include "ui/helpers/prefab_building.h"

#include "engine/render/shape_painter.h"

namespace ui::helpers {

std::shared_ptr<engine::Sprite> GradientSprite(engine::Color bottom, engine::Color top) {
  // Stretched over its rect, so a narrow strip holds the whole gradient.
  const engine::PaintedSpriteKey key = engine::PaintedSpriteKey("vertical-gradient", 4, 256).With(bottom).With(top);
  return PaintedSprite(
      key, [&](engine::Texture2D& texture) { engine::shape_painter::VerticalGradient(texture, bottom, top); });
}

}  // namespace ui::helpers

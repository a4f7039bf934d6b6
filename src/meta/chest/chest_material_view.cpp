/*
 * Each late update poses the chest from scratch: the material's current floats become the body's
 * scale and offset, the lid's swing and lift, and the glow's alpha. Nothing is accumulated between
 * frames.
 */
#include "meta/chest/chest_material_view.h"

#include <algorithm>

namespace meta {

void ChestMaterialView::LateUpdate() {
  if (controller == nullptr || !controller->chestMaterial) return;
  const engine::Material& m = *controller->chestMaterial;
  const auto& id = ChestMaterialController::Ids();
  // A property the material lacks reads as its rest value, which leaves the pose unchanged.
  const auto read = [&m](int property, float rest) { return m.HasProperty(property) ? m.GetFloat(property) : rest; };
  if (body != nullptr) {
    const float squashX = read(id.horizontalSquashSize, 0);
    const float squashY = read(id.verticalSquashSize, 0);
    body->set_localScale({read(id.horizontalStretch, 1) * (1 - squashX), read(id.verticalStretch, 1) * (1 - squashY),
                          1 - read(id.depthSquashSize, 0)});
    body->set_anchoredPosition({(read(id.horizontalOffset, 0) + read(id.horizontalPositionOffset, 0)) * kOffsetUnits,
                                (read(id.verticalOffset, 0) + read(id.verticalPositionOffset, 0)) * kOffsetUnits});
  }
  if (lid != nullptr) {
    const float open = read(id.lidRotation, 0);
    lid->set_localEulerAngles({0, 0, open * kLidOpenDegrees});
    // Added to the stored rest place, so an `open` of 1.1 lifts by 77 units however many frames it
    // lasts.
    lid->set_anchoredPosition(lidRest + engine::Vector2{0, open * kLidLift});
  }
  if (glow != nullptr) {
    // Only the alpha is replaced; the tint stays.
    engine::Color c = glow->color();
    c.a = std::clamp(read(id.glowAmount, 0), 0.0f, 1.0f);
    glow->set_color(c);
  }
}

}  // namespace meta

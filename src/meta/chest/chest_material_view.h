#pragma once

#include "engine/runtime/component.h"
#include "engine/runtime/transform.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "meta/chest/chest_material_controller.h"

namespace meta {

// Poses the chest's body, lid and glow from its material, as the chest
// shader would: the squash and stretch scale the body, the offsets shake
// it, the lid swings open with `_LidRotation` and the glow follows
// `_GlowAmount`.
class ChestMaterialView final : public engine::ComponentBase<ChestMaterialView> {
 public:
  // The lid tips back on its hinge and lifts off the box.
  static constexpr float kLidOpenDegrees = 24;
  static constexpr float kLidLift = 70;
  // Canvas units per unit of offset.
  static constexpr float kOffsetUnits = 24;

  ChestMaterialView() = default;
  ChestMaterialView(const ChestMaterialView& other)
      : ComponentBase(other),
        controller(other.controller),
        body(other.body),
        lid(other.lid),
        lidRest(other.lidRest),
        glow(other.glow) {}

  ChestMaterialController* controller = nullptr;
  // Placed at the anchors with no offset; the shake offsets it.
  engine::RectTransform* body = nullptr;
  engine::RectTransform* lid = nullptr;
  engine::Vector2 lidRest;
  engine::Graphic* glow = nullptr;

 protected:
  void LateUpdate() override;
  void RemapReferences(const engine::CloneMap& map) override {
    controller = map(controller);
    body = map(body);
    lid = map(lid);
    glow = map(glow);
  }
};

}  // namespace meta

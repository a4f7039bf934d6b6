#pragma once

#include "engine/runtime/component.h"
#include "engine/runtime/transform.h"
#include "engine/ui/graphic.h"
#include "meta/chest/chest_material_controller.h"

namespace meta {

// Poses the chest's body, lid and glow from its material, as the chest
// shader would: the squash and stretch scale the body, the offsets shake
// it, the lid swings open with `_LidRotation` and the glow follows
// `_GlowAmount`.
class ChestMaterialView final : public engine::ComponentBase<ChestMaterialView> {
 public:
  static constexpr float kLidOpenDegrees = 118;
  // Canvas units per unit of offset.
  static constexpr float kOffsetUnits = 24;

  ChestMaterialView() = default;
  ChestMaterialView(const ChestMaterialView& other)
      : ComponentBase(other), controller(other.controller), body(other.body), lid(other.lid), glow(other.glow) {}

  ChestMaterialController* controller = nullptr;
  engine::Transform* body = nullptr;
  engine::Transform* lid = nullptr;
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

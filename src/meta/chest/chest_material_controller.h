#pragma once

#include <memory>

#include "engine/render/material.h"
#include "engine/runtime/component.h"

namespace meta {

// The chest's shader inputs as animatable floats; the chest's animations
// set the floats and the screen writes them to the material each frame an
// animation plays.
class ChestMaterialController final : public engine::ComponentBase<ChestMaterialController> {
 public:
  ChestMaterialController() = default;
  ChestMaterialController(const ChestMaterialController& other)
      : ComponentBase(other),
        lidRotation(other.lidRotation),
        glowAmount(other.glowAmount),
        horizontalOffset(other.horizontalOffset),
        verticalOffset(other.verticalOffset),
        verticalSquashSize(other.verticalSquashSize),
        horizontalSquashSize(other.horizontalSquashSize),
        depthSquashSize(other.depthSquashSize),
        depthOffset(other.depthOffset),
        horizontalStretch(other.horizontalStretch),
        verticalStretch(other.verticalStretch),
        // Each chest has a material of its own.
        chestMaterial(other.chestMaterial ? std::make_shared<engine::Material>(*other.chestMaterial) : nullptr) {}

  float lidRotation = 0;
  float glowAmount = 0;
  float horizontalOffset = 0;
  float verticalOffset = 0;
  float verticalSquashSize = 0;
  float horizontalSquashSize = 0;
  float depthSquashSize = 0;
  float depthOffset = 0;
  float horizontalStretch = 1;
  float verticalStretch = 1;
  std::shared_ptr<engine::Material> chestMaterial;

  // The ten driven properties from the floats; the two position offsets
  // are left as they are.
  void UpdateMaterial();
  void UpdateVisuals() { UpdateMaterial(); }
  // All twelve properties at rest.
  void ResetCellMaterial();

  // Shader property ids, looked up once.
  struct PropertyIds {
    int lidRotation, glowAmount, horizontalOffset, verticalOffset, verticalSquashSize, horizontalSquashSize,
        depthSquashSize, depthOffset, horizontalStretch, verticalStretch, horizontalPositionOffset,
        verticalPositionOffset;
  };
  static const PropertyIds& Ids();
};

}  // namespace meta

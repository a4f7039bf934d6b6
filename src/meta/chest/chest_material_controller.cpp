/*
 * Copies the chest's float fields into its material's shader properties, or sets those properties
 * to their rest values. Both paths go through the ids cached by Ids() and do nothing without a
 * material. Resetting leaves the float fields alone, so a later UpdateMaterial writes their values
 * again.
 */
#include "meta/chest/chest_material_controller.h"

#include "engine/render/shader.h"

namespace meta {

const ChestMaterialController::PropertyIds& ChestMaterialController::Ids() {
  using engine::Shader;
  // Filled by position, so the names must follow the order of the fields in PropertyIds; swapping
  // two would send a float to the wrong property with no compile error.
  static const PropertyIds ids{Shader::PropertyToID("_LidRotation"),
                               Shader::PropertyToID("_GlowAmount"),
                               Shader::PropertyToID("_HorizontalOffset"),
                               Shader::PropertyToID("_VerticalOffset"),
                               Shader::PropertyToID("_VerticalSquashSize"),
                               Shader::PropertyToID("_HorizontalSquashSize"),
                               Shader::PropertyToID("_DepthSquashSize"),
                               Shader::PropertyToID("_DepthSquashOffset"),
                               Shader::PropertyToID("_HorizontalStretch"),
                               Shader::PropertyToID("_VerticalStretch"),
                               Shader::PropertyToID("_HorizontalPositionOffset"),
                               Shader::PropertyToID("_VerticalPositionOffset")};
  return ids;
}

void ChestMaterialController::UpdateMaterial() {
  if (!chestMaterial) return;
  const PropertyIds& id = Ids();
  engine::Material& m = *chestMaterial;
  m.SetFloat(id.lidRotation, lidRotation);
  m.SetFloat(id.glowAmount, glowAmount);
  m.SetFloat(id.horizontalOffset, horizontalOffset);
  m.SetFloat(id.verticalOffset, verticalOffset);
  m.SetFloat(id.verticalSquashSize, verticalSquashSize);
  m.SetFloat(id.horizontalSquashSize, horizontalSquashSize);
  m.SetFloat(id.depthSquashSize, depthSquashSize);
  m.SetFloat(id.depthOffset, depthOffset);
  m.SetFloat(id.horizontalStretch, horizontalStretch);
  m.SetFloat(id.verticalStretch, verticalStretch);
}

void ChestMaterialController::ResetCellMaterial() {
  if (!chestMaterial) return;
  const PropertyIds& id = Ids();
  engine::Material& m = *chestMaterial;
  // The two position offsets are written only here, as no float field drives them.
  for (const int rest0 : {id.lidRotation, id.glowAmount, id.horizontalOffset, id.verticalOffset, id.verticalSquashSize,
                          id.horizontalSquashSize, id.depthSquashSize, id.depthOffset, id.horizontalPositionOffset,
                          id.verticalPositionOffset})
    m.SetFloat(rest0, 0);
  // Stretch rests at 1, not 0, matching the defaults of the two stretch fields.
  m.SetFloat(id.horizontalStretch, 1);
  m.SetFloat(id.verticalStretch, 1);
}

}  // namespace meta

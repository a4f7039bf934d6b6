#pragma once

#include <memory>
#include <optional>

#include "engine/render/bounds.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/runtime/component.h"
#include "engine/runtime/object_ref.h"
#include "engine/tween/tween.h"

namespace puzzle {

// A bottle's liquid: the mesh renderer drawn by the water shader, fed
// every frame with the fill, bounds, colour-map and vertex parameters in
// one property block (the material and colour map are shared by all
// bottles).
class WaterView : public engine::ComponentBase<WaterView> {
 public:
  static constexpr const char* kDoFillAmountId = "DoFillAmount";
  static constexpr const char* kDoAnimateValueId = "DoAnimateValue";
  static constexpr const char* kDoTopOffsetAmountId = "DoTopOffsetAmount";

  // Set by the prefab.
  engine::ObjectRef<engine::MeshRenderer> meshRenderer;
  // Moves of the liquid's top and bottom from the mesh's, in local units.
  float topOffset = 0;
  float bottomOffset = 0;
  // x fill amount, y animate value (wobble), z top offset, w bottom offset.
  engine::Vector4 fillParameters{};
  // x colour-map column, y layer slots; z and w tune the shader's wobble.
  engine::Vector4 colorsParameters{};
  float skewAngle = 0;
  float extrudeAlongNormal = 0;

  // Switches the renderer off for an empty bottle.
  void SetFillAmount(float value);
  [[nodiscard]] float GetFillAmount() const { return fillParameters.x; }
  void SetAnimateValue(float value) { fillParameters.y = value; }
  [[nodiscard]] float GetAnimateValue() const { return fillParameters.y; }
  void SetTopOffset(float value) { fillParameters.z = value; }
  [[nodiscard]] float GetTopOffset() const { return fillParameters.z; }
  void SetBottomOffset(float value) { fillParameters.w = value; }
  [[nodiscard]] float GetBottomOffset() const { return fillParameters.w; }
  void SetColorsColumn(int column) { colorsParameters.x = static_cast<float>(column); }
  void SetColorsCount(int count) { colorsParameters.y = static_cast<float>(count); }

  // Each replaces its own running tween; the default ease until the
  // caller sets one. Linked to this object.
  engine::tween::Tween DoFillAmount(float value, float duration);
  engine::tween::Tween DoAnimateValue(float value, float duration);
  engine::tween::Tween DoTopOffsetAmount(float value, float duration);

  [[nodiscard]] std::shared_ptr<engine::Material> SharedMaterial() const;
  void SetSharedMaterial(std::shared_ptr<engine::Material> material);
  engine::Material& Material();

  [[nodiscard]] engine::Bounds WorldBounds() const;
  // The world bounds with bottom and top raised by the offsets (world units).
  [[nodiscard]] engine::Bounds GetWaterWorldBounds() const;
  // The box of layer slot `index` of `capacity` in the liquid box.
  [[nodiscard]] engine::Bounds GetSegmentBounds(int index, int capacity) const;
  // `project` moved to the height of the liquid surface of the last frame.
  [[nodiscard]] engine::Vector3 GetSurfaceWorldPosition(engine::Vector3 project) const;

  [[nodiscard]] engine::Vector4 boundsParameters() const { return bounds_parameters_; }
  // Recomputes the bounds and writes the four vectors to the renderer.
  void SendParameters();

  void LateUpdate() override { SendParameters(); }

 private:
  engine::tween::Tween DoValue(const char* id, float (WaterView::*get)() const, void (WaterView::*set)(float),
                               float value, float duration);

  engine::Vector4 bounds_parameters_{};
  std::optional<engine::MaterialPropertyBlock> block_;
};

}  // namespace puzzle

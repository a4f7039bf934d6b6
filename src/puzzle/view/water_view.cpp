/*
 * Holds a bottle's liquid settings and passes them to the water shader through a property block.
 * Setters and tweens only change fields; SendParameters, run from LateUpdate, works out the world
 * bounds and writes everything to the renderer. GetSurfaceWorldPosition reads the bounds stored by
 * that step, so it lags behind a bottle moved since then, while the box queries ask the renderer
 * afresh.
 */
#include "puzzle/view/water_view.h"

#include <cfloat>
#include <cmath>

#include "engine/render/shader.h"
#include "engine/runtime/game_object.h"
#include "engine/tween/tween_manager.h"
#include "engine/tween/value_tween.h"

namespace puzzle {
namespace {

// The relative term is always smaller than the value itself, so only the tiny fixed floor can make
// this true: a fill of 0.0001 still counts as liquid.
bool ApproximatelyZero(float value) { return std::fabs(value) < std::max(1e-6f * std::fabs(value), FLT_MIN * 8.0f); }

struct Ids {
  int fill = engine::Shader::PropertyToID("_FillParameters");
  int bounds = engine::Shader::PropertyToID("_BoundsParameters");
  int colors = engine::Shader::PropertyToID("_ColorParameters");
  int vertex = engine::Shader::PropertyToID("_VertexParameters");
};
const Ids& PropertyIds() {
  static const Ids ids;
  return ids;
}

}  // namespace

void WaterView::SetFillAmount(float value) {
  fillParameters.x = value;
  if (meshRenderer) meshRenderer->set_enabled(!ApproximatelyZero(value));
}

engine::tween::Tween WaterView::DoValue(const char* id, float (WaterView::*get)() const, void (WaterView::*set)(float),
                                        float value, float duration) {
  // The old tween is found by the target and id set below; without this, two tweens would write
  // the same field. Tweens with other ids keep running, so fill and wobble can animate together.
  engine::tween::Kill(this, id);
  return engine::tween::To([this, get] { return (this->*get)(); }, [this, set](float v) { (this->*set)(v); }, value,
                           duration)
      .SetTarget(this)
      .SetId(id)
      .SetLink(gameObject());
}

engine::tween::Tween WaterView::DoFillAmount(float value, float duration) {
  return DoValue(kDoFillAmountId, &WaterView::GetFillAmount, &WaterView::SetFillAmount, value, duration);
}

engine::tween::Tween WaterView::DoAnimateValue(float value, float duration) {
  return DoValue(kDoAnimateValueId, &WaterView::GetAnimateValue, &WaterView::SetAnimateValue, value, duration);
}

engine::tween::Tween WaterView::DoTopOffsetAmount(float value, float duration) {
  return DoValue(kDoTopOffsetAmountId, &WaterView::GetTopOffset, &WaterView::SetTopOffset, value, duration);
}

std::shared_ptr<engine::Material> WaterView::SharedMaterial() const {
  return meshRenderer ? meshRenderer->sharedMaterial() : nullptr;
}

void WaterView::SetSharedMaterial(std::shared_ptr<engine::Material> material) {
  // Needs meshRenderer to be set, as Material does; SharedMaterial returns null without it.
  meshRenderer->set_sharedMaterial(std::move(material));
}

engine::Material& WaterView::Material() { return meshRenderer->material(); }

engine::Bounds WaterView::WorldBounds() const { return meshRenderer ? meshRenderer->bounds() : engine::Bounds{}; }

engine::Bounds WaterView::GetWaterWorldBounds() const {
  const engine::Bounds world = WorldBounds();
  engine::Vector3 min = world.min();
  engine::Vector3 max = world.max();
  min.y += bottomOffset;
  max.y += topOffset;
  return engine::Bounds::FromMinMax(min, max);
}

engine::Bounds WaterView::GetSegmentBounds(int index, int capacity) const {
  const engine::Bounds water = GetWaterWorldBounds();
  const float bottom = water.min().y;
  const float height = water.size().y;
  const float slots = static_cast<float>(std::max(capacity, 1));
  // With bottom 0, height 4 and capacity 4, index 1 gives a share of 0.25 and a box from 1 to 2. A
  // negative index gives the first slot, and a capacity below 1 counts as 1.
  const float share = engine::Clamp01(static_cast<float>(index) / slots);
  engine::Bounds segment = water;
  segment.center.y = bottom + share * height + height / (2 * slots);
  segment.extents.y = height / (2 * slots);
  return segment;
}

engine::Vector3 WaterView::GetSurfaceWorldPosition(engine::Vector3 project) const {
  const engine::Vector4 b = bounds_parameters_;
  // For bounds from 1 to 5 and a fill of 0.25 the surface is at y = 2. Before the first
  // SendParameters the stored bounds are zero, and so is the height.
  return {project.x, b.x + fillParameters.x * std::fabs(b.x - b.y), project.z};
}

void WaterView::SendParameters() {
  if (!meshRenderer) return;
  if (!block_) block_.emplace();
  const engine::Bounds world = meshRenderer->bounds();
  const float half_height = meshRenderer->localBounds().extents.y;
  // Turns the local offsets into world units: a mesh with half height 1 that measures 2 in the
  // world moves its top by 0.2 for an offset of 0.1. A mesh with no height gives 0, which drops
  // the offsets.
  const float scale = half_height > 0 ? world.extents.y / half_height : 0.0f;
  // A box with no width gives 0 instead of infinity, which also takes the tilt out of the shader's
  // wobble.
  const auto inverse = [](float v) { return v != 0 ? 1.0f / v : 0.0f; };
  bounds_parameters_ = {world.center.y - world.extents.y + bottomOffset * scale,
                        world.center.y + world.extents.y + topOffset * scale, inverse(world.extents.x),
                        inverse(world.extents.z)};
  const Ids& ids = PropertyIds();
  block_->SetVector(ids.fill, fillParameters);
  block_->SetVector(ids.bounds, bounds_parameters_);
  block_->SetVector(ids.colors, colorsParameters);
  block_->SetVector(ids.vertex, {skewAngle, extrudeAlongNormal, 0, 0});
  // Comes last, once the block holds all four vectors of this frame.
  meshRenderer->SetPropertyBlock(*block_);
}

}  // namespace puzzle

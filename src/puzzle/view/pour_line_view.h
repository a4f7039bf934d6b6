#pragma once

#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/runtime/component.h"
#include "engine/runtime/object_ref.h"
#include "engine/runtime/transform.h"
#include "engine/tween/tween.h"
#include "puzzle/view/pour_line_view_config.h"

namespace puzzle {

// The stream from a pouring bottle's lip down to the destination's liquid
// surface: a copy of a template line (drawn for a pour to the left),
// mirrored for the side and cut where it turns toward the target.
class PourLineView : public engine::ComponentBase<PourLineView> {
 public:
  static constexpr const char* kDoStartPourId = "DoStartPour";

  // The template line; hidden once a working copy exists.
  engine::ObjectRef<engine::LineRenderer> lineRenderer;
  PourLineViewConfig pourLineViewConfig;

  engine::tween::Tween DoStartPour(float side, std::function<engine::Vector3()> get_world_position, engine::Color color,
                                   float duration);
  engine::tween::Tween DoEndPour(engine::Transform& new_root, float duration);
  void SetPour(float value);
  [[nodiscard]] float GetPour() const { return pour_; }
  void Initialize(engine::Color color);

  [[nodiscard]] bool isPouring() const { return is_pouring_; }
  [[nodiscard]] engine::LineRenderer* instanceLineRenderer() const { return instance_line_.get(); }
  [[nodiscard]] const std::shared_ptr<engine::Material>& instanceMaterial() const { return instance_material_; }

  // The template's points mirrored for `side` (-1 keeps them) and cut at
  // the first segment that turns past `target` on the pouring side, into
  // `out` (whose capacity a pour's frames reuse).
  static void CutPoints(std::span<const engine::Vector3> points, engine::Vector3 target, float side,
                        std::vector<engine::Vector3>& out);

  void LateUpdate() override;
  void OnDestroy() override;

 private:
  void LayOutPoints();

  float pour_ = 0;
  engine::ObjectRef<engine::LineRenderer> instance_line_;
  std::shared_ptr<engine::Material> instance_material_;
  std::function<engine::Vector3()> get_target_world_position_;
  std::vector<engine::Vector3> cut_points_;
  float target_side_ = -1;
  bool is_pouring_ = false;
};

}  // namespace puzzle

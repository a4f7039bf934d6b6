/*
 * Draws the stream of a pour as a copy of a template line, cut so that it ends at a moving target.
 * DoStartPour creates the copy and runs the pour value from 0 to 0.5; DoEndPour takes it on to 1
 * and destroys the copy. In between, LateUpdate lays the points out again, and SetPour turns the
 * value into material properties.
 */
#include "puzzle/view/pour_line_view.h"

#include <cmath>

#include "engine/render/shader.h"
#include "engine/runtime/game_object.h"
#include "engine/tween/tween_manager.h"
#include "engine/tween/value_tween.h"

namespace puzzle {
namespace {

struct Ids {
  int offset_u = engine::Shader::PropertyToID("_OffsetU");
  int slice = engine::Shader::PropertyToID("_Slice");
  int color = engine::Shader::PropertyToID("_Color");
};
const Ids& PropertyIds() {
  static const Ids ids;
  return ids;
}

engine::Vector3 Direction(engine::Vector3 from, engine::Vector3 to) {
  const engine::Vector3 d = to - from;
  // Points closer than this count as the same and give a zero vector, which SignedAngleZ reads as
  // angle 0.
  const float length = d.Length();
  return length > 0.00001f ? d / length : engine::Vector3{};
}

// Degrees from a to b about +z, counter-clockwise positive; 0 for a zero vector.
float SignedAngleZ(engine::Vector3 a, engine::Vector3 b) {
  if (a == engine::Vector3{} || b == engine::Vector3{}) return 0;
  // Each product rounded on its own: fused into a multiply-add (as Arm
  // compilers do) parallel vectors would get a tiny cross of either sign.
  const float ab = a.x * b.y;
  const float ba = a.y * b.x;
  const float cross = ab - ba;
  const float dot = a.x * b.x + a.y * b.y + a.z * b.z;
  return std::atan2(cross, dot) * engine::kRad2Deg;
}

}  // namespace

void PourLineView::CutPoints(std::span<const engine::Vector3> points, engine::Vector3 target, float side,
                             std::vector<engine::Vector3>& out) {
  out.assign(points.begin(), points.end());
  // Side 1 mirrors the curve in x; side -1 leaves it as authored.
  for (auto& p : out) p.x = -(side * p.x);
  const engine::Vector3 flat_target{target.x, target.y, 0};
  // Looks for the first segment from whose start the target lies to the turning side, ends it at
  // the target and drops the rest. With side 1, points (0,0), (0,-1), (1,-2) mirror to (0,0),
  // (0,-1), (-1,-2). For target (-1,-3) the first segment fails and the second passes, giving
  // (0,0), (0,-1), (-1,-3). If no segment passes, the curve stays whole.
  for (std::size_t i = 0; i + 1 < out.size(); ++i) {
    const engine::Vector3 a = Direction(out[i], out[i + 1]);
    const engine::Vector3 b = Direction(out[i], flat_target);
    if (SignedAngleZ(a, b) * side > 0) {
      out[i + 1] = flat_target;
      out.resize(i + 2);
      break;
    }
  }
}

void PourLineView::Initialize(engine::Color color) {
  if (!lineRenderer) return;
  if (!instance_material_) {
    const auto& shared = lineRenderer->sharedMaterial();
    // A private copy, so tinting this stream leaves other users of the shared material alone. It
    // is kept between pours, unlike the line.
    instance_material_ = shared ? std::make_shared<engine::Material>(*shared) : nullptr;
  }
  if (!instance_line_) {
    auto* copy = engine::GameObject::Instantiate(*lineRenderer, lineRenderer->transform().parent());
    instance_line_ = copy;
    // The template stays hidden and serves as the source of the uncut points.
    lineRenderer->gameObject().SetActive(false);
  }
  instance_line_->set_sharedMaterial(instance_material_);
  if (instance_material_) instance_material_->SetColor(PropertyIds().color, color);
}

void PourLineView::SetPour(float value) {
  // Stored even without a material, because the tweens read their progress back through GetPour.
  pour_ = value;
  if (!instance_material_) return;
  const PourLineViewConfig& c = pourLineViewConfig;
  const Ids& ids = PropertyIds();
  instance_material_->SetFloat(ids.offset_u,
                               c.StartPourOffset + engine::Clamp01(value) * (c.EndPourOffset - c.StartPourOffset));
  // The first half of the pour drives s and the second half e: 0.25 gives s = 0.5, e = 0, and 0.75
  // gives s = 1, e = 0.5.
  const float s = 2 * std::clamp(pour_, 0.0f, 0.5f);
  const float e = pour_ < 0.5f ? 0.0f : 2 * (std::min(pour_, 1.0f) - 0.5f);
  instance_material_->SetVector(
      ids.slice, {c.Slice3.x, c.EndCapStretch.x + (c.EndCapStretch.y - c.EndCapStretch.x) * e, c.Slice3.y,
                  c.StartCapStretch.x + (c.StartCapStretch.y - c.StartCapStretch.x) * s});
}

engine::tween::Tween PourLineView::DoStartPour(float side, std::function<engine::Vector3()> get_world_position,
                                               engine::Color color, float duration) {
  Initialize(color);
  is_pouring_ = true;
  get_target_world_position_ = std::move(get_world_position);
  target_side_ = side;
  // The value and points are set before the line is shown, so it doesn't appear with an earlier
  // shape. LayOutPoints needs the target function and side assigned above.
  SetPour(0);
  LayOutPoints();
  if (instance_line_) instance_line_->gameObject().SetActive(true);
  return engine::tween::To([this] { return GetPour(); }, [this](float v) { SetPour(v); }, 0.5f, duration)
      .SetLink(gameObject())
      .SetId(kDoStartPourId)
      .SetTarget(this);
}

engine::tween::Tween PourLineView::DoEndPour(engine::Transform& new_root, float duration) {
  engine::Transform* root = &new_root;
  return engine::tween::To([this] { return GetPour(); }, [this](float v) { SetPour(v); }, 1.0f, duration)
      .SetLink(gameObject())
      .SetTarget(this)
      .OnStart([this, root] {
        // Both tweens write the pour value, so the first must stop here. Killing by id spares this
        // one, which has the same target.
        engine::tween::Kill(this, kDoStartPourId);
        if (instance_line_) instance_line_->transform().SetParent(root, true);
      })
      .OnComplete([this] {
        // Cleared only now, so the line keeps following the target while the pour ends.
        is_pouring_ = false;
        if (instance_line_) engine::Object::Destroy(&instance_line_->gameObject());
        instance_line_.reset();
      });
}

void PourLineView::LayOutPoints() {
  if (!instance_line_ || !lineRenderer || !get_target_world_position_) return;
  const engine::Vector3 target = instance_line_->transform().InverseTransformPoint(get_target_world_position_());
  // Starts from the template's points, not the copy's, so a cut made in one frame doesn't shorten
  // the next.
  CutPoints(lineRenderer->positions(), target, target_side_, cut_points_);
  instance_line_->AssignPositions(cut_points_);
}

void PourLineView::LateUpdate() {
  if (is_pouring_) LayOutPoints();
}

void PourLineView::OnDestroy() { instance_material_.reset(); }

}  // namespace puzzle

/*
 * Wipes the graphics below an object in or out along a rotatable direction with a soft edge.
 * SideSwipeMask gathers those graphics when enabled and on each LateUpdate writes the mask's size,
 * transform and progress to their materials. RotatableMask, registered under the shader name,
 * reads the same properties back and cuts and fades the mesh, so a property's meaning has to
 * change on both sides at once.
 */
#include "ui/helpers/side_swipe_mask.h"

#include <algorithm>
#include <cmath>

#include "engine/render/shader.h"
#include "engine/runtime/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_shader.h"

namespace ui::helpers {
namespace {

struct MaskIds {
  int enabled = engine::Shader::PropertyToID("_RotatableMaskEnabled");
  int rectSize = engine::Shader::PropertyToID("_MaskRectSize");
  int softness = engine::Shader::PropertyToID("_SoftnessWidth");
  int rotation = engine::Shader::PropertyToID("_Rotation");
  int start = engine::Shader::PropertyToID("_MaskStart");
  int invert = engine::Shader::PropertyToID("_Invert");
  int worldToLocal = engine::Shader::PropertyToID("_MaskWorldToLocalMatrix");
};

const MaskIds& Ids() {
  static const MaskIds ids;
  return ids;
}

using Polygon = std::vector<engine::UIVertex>;

engine::UIVertex Mix(const engine::UIVertex& a, const engine::UIVertex& b, float t) {
  return {engine::Lerp(a.position, b.position, t), engine::Lerp(a.uv, b.uv, t), engine::Lerp(a.color, b.color, t)};
}

// The part of the polygon where `s` is at least (sign 1) or at most (sign
// -1) the bound.
Polygon Clip(const Polygon& polygon, const std::vector<float>& s, std::vector<float>& sOut, float bound, float sign) {
  Polygon out;
  // The caller must pass different vectors for s and sOut, as the output is cleared before the
  // input is read.
  sOut.clear();
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const std::size_t j = (i + 1) % polygon.size();
    const float di = (s[i] - bound) * sign, dj = (s[j] - bound) * sign;
    if (di >= 0) {
      out.push_back(polygon[i]);
      sOut.push_back(s[i]);
    }
    // An edge that crosses the bound gains a point on it. From s = 0 to s = 1 with bound 0.25 and
    // sign 1, t is -0.25 / -1 = 0.25; just one of di and dj is negative here, so the divisor is
    // not zero.
    if ((di >= 0) != (dj >= 0)) {
      const float t = di / (di - dj);
      out.push_back(Mix(polygon[i], polygon[j], t));
      sOut.push_back(engine::Lerp(s[i], s[j], t));
    }
  }
  return out;
}

// Fades the mesh by the sweep: visible where the sweep coordinate lies
// below the mask start, fading to nothing over the softness. The edge is
// linear, so cutting the triangles at the band's two ends and fading the
// vertices draws it exactly.
void RotatableMask(const engine::Material& material, const engine::Matrix4x4& localToWorld, engine::UIMesh& mesh) {
  const MaskIds& ids = Ids();
  if (material.GetFloat(ids.enabled) < 0.5f) return;
  const engine::Vector4 size = material.GetVector(ids.rectSize);
  const float softness = std::max(0.0f, material.GetFloat(ids.softness));
  const float start = material.GetFloat(ids.start);
  const bool invert = material.GetFloat(ids.invert) >= 0.5f;
  const float angle = material.GetFloat(ids.rotation) * engine::kDeg2Rad;
  const engine::Vector2 direction{std::cos(angle), std::sin(angle)};
  // The rect's length along the sweep: a 200 x 100 rect gives 200 at 0 degrees and 100 at 90.
  const float extent = std::abs(size.x * direction.x) + std::abs(size.y * direction.y);
  // Takes vertices straight from the graphic's space to the mask's, so graphics with different
  // transforms share one sweep.
  const engine::Matrix4x4 toMask = material.GetMatrix(ids.worldToLocal) * localToWorld;
  // 0 at the rect's trailing edge and 1 at its leading edge (the rect's
  // pivot is its centre, as the mask's templates set it).
  const auto sweep = [&](const engine::UIVertex& v) {
    const engine::Vector3 p = toMask.MultiplyPoint3x4(engine::Vector3{v.position});
    return extent > 0 ? (p.x * direction.x + p.y * direction.y) / extent + 0.5f : 0.0f;
  };
  const auto visibility = [&](float s) {
    const float hidden = softness > 0 ? engine::Clamp01((s - start) / softness) : (s >= start ? 1.0f : 0.0f);
    return invert ? hidden : 1 - hidden;
  };
  // Visibility changes its slope only at these two values, while vertex colours blend linearly, so
  // each triangle is split here.
  const std::vector<float> cuts{start, start + softness};

  engine::UIMesh out;
  const auto& vertices = mesh.vertices();
  const auto& indices = mesh.indices();
  for (std::size_t t = 0; t + 2 < indices.size(); t += 3) {
    const Polygon triangle{vertices[indices[t]], vertices[indices[t + 1]], vertices[indices[t + 2]]};
    const std::vector<float> s{sweep(triangle[0]), sweep(triangle[1]), sweep(triangle[2])};
    // Three slabs: before the band, the band, after it.
    for (int slab = 0; slab < 3; ++slab) {
      Polygon piece = triangle;
      std::vector<float> ps = s, scratch;
      if (slab > 0) {
        piece = Clip(piece, ps, scratch, cuts[static_cast<std::size_t>(slab - 1)], 1);
        ps = scratch;
      }
      if (slab < 2 && piece.size() >= 3) {
        piece = Clip(piece, ps, scratch, cuts[static_cast<std::size_t>(slab)], -1);
        ps = scratch;
      }
      if (piece.size() < 3) continue;
      std::vector<std::uint32_t> ids;
      bool any = false;
      for (std::size_t k = 0; k < piece.size(); ++k) {
        engine::UIVertex v = piece[k];
        const float a = visibility(ps[k]);
        any = any || a > 0;
        v.color.a *= a;
        ids.push_back(out.AddVertex(v.position, v.uv, v.color));
      }
      if (!any) continue;
      // A fan from the first corner is enough, since a triangle cut by parallel lines stays
      // convex.
      for (std::size_t k = 1; k + 1 < ids.size(); ++k) out.AddTriangle(ids[0], ids[k], ids[k + 1]);
    }
  }
  // Replaced last, because the loop reads the vertices and indices of the old mesh.
  mesh = std::move(out);
}

}  // namespace

void SideSwipeMask::RegisterShader() { engine::UIShader::Register(kShaderName, RotatableMask); }

void SideSwipeMask::GatherGraphics() {
  graphics_.clear();
  // Inactive children are included so that one shown later is already masked; a child added later
  // waits for the next gathering.
  for (auto* graphic : gameObject().GetComponentsInChildren<engine::Graphic>(/*include_inactive=*/true))
    if (&graphic->gameObject() != &gameObject()) graphics_.emplace_back(graphic);
}

void SideSwipeMask::OnEnable() {
  RegisterShader();
  rectTransform_ = dynamic_cast<engine::RectTransform*>(&transform());
  GatherGraphics();
}

void SideSwipeMask::LateUpdate() {
  if (!rectTransform_) return;
  const engine::Rect rect = rectTransform_->rect();
  const engine::Matrix4x4 worldToLocal = rectTransform_->worldToLocalMatrix();
  const MaskIds& ids = Ids();
  for (const auto& graphic : graphics_) {
    engine::Material* material = graphic ? graphic->materialForRendering() : nullptr;
    if (material == nullptr || !material->HasProperty(ids.enabled)) continue;
    material->SetFloat(ids.enabled, 1);
    material->SetVector(ids.rectSize, {rect.width, rect.height, 0, 0});
    material->SetFloat(ids.softness, softness);
    material->SetFloat(ids.rotation, rotation);
    // Lets the band travel fully past both edges: with softness 0.2, progress 0 gives -0.2, so the
    // band ends at 0 and the whole rect is hidden, while progress 1 gives 1 and shows it all.
    // Invert swaps the two.
    material->SetFloat(ids.start, (softness + 1) * progress - softness);
    material->SetFloat(ids.invert, invert ? 1.0f : 0.0f);
    material->SetMatrix(ids.worldToLocal, worldToLocal);
    graphic->SetMaterialDirty();
  }
}

void SideSwipeMask::OnDisable() {
  const MaskIds& ids = Ids();
  for (const auto& graphic : graphics_) {
    engine::Material* material = graphic ? graphic->materialForRendering() : nullptr;
    if (material == nullptr || !material->HasProperty(ids.enabled)) continue;
    // The material keeps its values once LateUpdate stops writing them, so the flag is cleared to
    // have the mesh drawn uncut again; this needs the list, which is emptied only afterwards.
    material->SetFloat(ids.enabled, 0);
    graphic->SetMaterialDirty();
  }
  graphics_.clear();
}

}  // namespace ui::helpers

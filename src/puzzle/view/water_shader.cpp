#include "puzzle/view/water_shader.h"

#include <array>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/render/texture_2d.h"
#include "engine/runtime/player_loop.h"
#include "puzzle/view/liquid_clip.h"

namespace puzzle {
namespace {

struct Ids {
  int colors_map = engine::Shader::PropertyToID("_ColorsMap");
  int fill = engine::Shader::PropertyToID("_FillParameters");
  int bounds = engine::Shader::PropertyToID("_BoundsParameters");
  int colors = engine::Shader::PropertyToID("_ColorParameters");
  int vertex = engine::Shader::PropertyToID("_VertexParameters");
  int color = engine::Shader::PropertyToID("_Color");
};
const Ids& PropertyIds() {
  static const Ids ids;
  return ids;
}

// The share of the liquid's height lit as its surface.
constexpr float kSurfaceBand = 0.035f;
constexpr float kSurfaceLighten = 0.3f;

engine::Color32 Shade(engine::Color32 texel, engine::Color tint, float lighten) {
  const auto channel = [&](std::uint8_t c, float t) {
    const float v = engine::Lerp(c / 255.0f, 1.0f, lighten) * t;
    return static_cast<std::uint8_t>(std::lround(engine::Clamp01(v) * 255.0f));
  };
  return {channel(texel.r, tint.r), channel(texel.g, tint.g), channel(texel.b, tint.b), channel(texel.a, tint.a)};
}

// The mesh vertex as the skew and extrusion move it.
engine::Vector3 Displace(engine::Vector3 p, const engine::Bounds& local, engine::Vector4 vertex) {
  const float bottom = local.min().y;
  p.x += std::tan(vertex.x * engine::kDeg2Rad) * (p.y - bottom);
  if (vertex.y != 0) {
    const engine::Vector2 out = (p - local.center).xy();
    const float length = out.Length();
    if (length > 1e-6f) p += engine::Vector3(out / length) * vertex.y;
  }
  return p;
}

double Now() {
  const engine::PlayerLoop* loop = engine::PlayerLoop::TryCurrent();
  return loop != nullptr ? loop->time().time() : 0.0;
}

}  // namespace

void DrawWater(const engine::ShaderInput& input, engine::ShaderOutput& out) {
  const Ids& ids = PropertyIds();
  const auto texture = input.GetTexture(ids.colors_map);
  if (!texture || texture->width() == 0 || texture->height() == 0 || !texture->isReadable()) return;
  const engine::Vector4 fill = input.GetVector(ids.fill);
  const engine::Vector4 bounds = input.GetVector(ids.bounds);
  const engine::Vector4 colors = input.GetVector(ids.colors);
  const engine::Vector4 vertex = input.GetVector(ids.vertex);
  const engine::Color tint = engine::Color{input.tint.r, input.tint.g, input.tint.b, input.tint.a};
  const engine::Color material_tint = input.GetColor(ids.color);
  const engine::Color color{tint.r * material_tint.r, tint.g * material_tint.g, tint.b * material_tint.b,
                            tint.a * material_tint.a};

  const float bottom = bounds.x;
  const float height = bounds.y - bounds.x;
  const float fill_amount = engine::Clamp01(fill.x);
  if (height <= 0 || fill_amount <= 0) return;
  const int slots = std::max(1, static_cast<int>(std::lround(colors.y)));
  const float slot_height = height / static_cast<float>(slots);
  const float surface = bottom + fill_amount * height;
  const int column = std::clamp(static_cast<int>(std::lround(colors.x)), 0, texture->width() - 1);

  const engine::Mesh& mesh = input.mesh;
  const engine::Bounds local = mesh.bounds();
  // The wobble tilts the level cuts: the key is the world height plus a
  // slope across the bottle that sways with time.
  const float sway = static_cast<float>(std::sin(2.0 * engine::kPi * colors.w * Now()));
  const float slope = fill.y * colors.z * bounds.z * sway;
  const float center_x = out.LocalToWorld(local.center).x;

  const auto& vertices = mesh.vertices();
  const auto& triangles = mesh.triangles();
  std::vector<ClipVertex> band;
  std::vector<ClipVertex> piece;
  out.Begin(nullptr);
  for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
    std::array<ClipVertex, 3> triangle;
    for (int k = 0; k < 3; ++k) {
      const std::uint32_t index = triangles[t + static_cast<std::size_t>(k)];
      const engine::Vector3 p = Displace(vertices[index], local, vertex);
      const engine::Vector3 world = out.LocalToWorld(p);
      triangle[static_cast<std::size_t>(k)] = {p, mesh.UvAt(index), world.y + slope * (world.x - center_x)};
    }
    for (int layer = 0; layer < slots; ++layer) {
      const float lo = layer == 0 ? -std::numeric_limits<float>::max() : bottom + slot_height * layer;
      if (lo >= surface) break;
      const bool top = layer == slots - 1 || bottom + slot_height * (layer + 1) >= surface;
      const float hi = top ? surface : bottom + slot_height * (layer + 1);
      const int row = std::min(layer, texture->height() - 1);
      const engine::Color32 texel = texture->GetPixel(column, row);
      const float band_lo = top ? std::max(lo, surface - kSurfaceBand * height) : hi;
      ClipToKeyRange(triangle, lo, band_lo, piece);
      const engine::Color32 body = Shade(texel, color, 0);
      EmitFan(piece, [&](const ClipVertex&) { return body; }, out);
      if (!top) continue;
      ClipToKeyRange(triangle, band_lo, hi, band);
      const engine::Color32 lit = Shade(texel, color, kSurfaceLighten);
      EmitFan(band, [&](const ClipVertex&) { return lit; }, out);
      break;
    }
  }
}

void RegisterWaterShader() {
  static const bool registered = [] {
    engine::Shader::Register(std::string(kWaterShader), DrawWater);
    return true;
  }();
  (void)registered;
}

}  // namespace puzzle

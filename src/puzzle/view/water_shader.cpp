/*
 * Draws a bottle's liquid as flat-coloured polygons. DrawWater gathers the inputs into a key, lets
 * WaterGeometry cut the mesh, takes two shades per layer from the colour map and emits each piece
 * in one of them. The cut lives in the input's cache when there is one, so still liquid in a still
 * bottle is not cut again, while a wobble changes the tilt and forces a new cut.
 */
#include "puzzle/view/water_shader.h"

#include <array>
#include <cmath>

#include "engine/render/texture_2d.h"
#include "engine/runtime/player_loop.h"
#include "engine/runtime/run_once.h"
#include "puzzle/view/water_geometry.h"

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
// Built on the first call, so the names are looked up once and not on every draw.
const Ids& PropertyIds() {
  static const Ids ids;
  return ids;
}

constexpr float kSurfaceLighten = 0.3f;

// Lightening comes before the tint, so a dark tint darkens the lit band as well. A channel of 55
// lightened by 0.3 under a tint of 1 becomes 115.
engine::Color32 Shade(engine::Color32 texel, engine::Color tint, float lighten) {
  const auto channel = [&](std::uint8_t c, float t) {
    const float v = engine::Lerp(c / 255.0f, 1.0f, lighten) * t;
    return static_cast<std::uint8_t>(std::lround(engine::Clamp01(v) * 255.0f));
  };
  return {channel(texel.r, tint.r), channel(texel.g, tint.g), channel(texel.b, tint.b), channel(texel.a, tint.a)};
}

// Without a running player loop time stands at 0, which leaves the surface level.
double Now() {
  const engine::PlayerLoop* loop = engine::PlayerLoop::TryCurrent();
  return loop != nullptr ? loop->time().time() : 0.0;
}

}  // namespace

void DrawWater(const engine::ShaderInput& input, engine::ShaderOutput& out) {
  const Ids& ids = PropertyIds();
  const auto texture = input.GetTexture(ids.colors_map);
  // The shades are read with GetPixel, so the map has to be readable and have at least one texel.
  if (!texture || texture->width() == 0 || texture->height() == 0 || !texture->isReadable()) return;
  const engine::Vector4 fill = input.GetVector(ids.fill);
  const engine::Vector4 bounds = input.GetVector(ids.bounds);
  const engine::Vector4 colors = input.GetVector(ids.colors);
  const engine::Color tint = engine::Color{input.tint.r, input.tint.g, input.tint.b, input.tint.a};
  const engine::Color material_tint = input.GetColor(ids.color);
  const engine::Color color{tint.r * material_tint.r, tint.g * material_tint.g, tint.b * material_tint.b,
                            tint.a * material_tint.a};
  if (bounds.y - bounds.x <= 0 || engine::Clamp01(fill.x) <= 0) return;

  WaterGeometry local;
  WaterGeometry& geometry = input.cache != nullptr ? input.cache->Get<WaterGeometry>() : local;
  // The wobble sways with time; still liquid is the same every frame.
  const bool swaying = fill.y * colors.z != 0;
  // The sine is taken in double and narrowed afterwards, so the phase stays exact after a long
  // running time. A constant 0 for still liquid keeps the key equal from frame to frame.
  const float sway = swaying ? static_cast<float>(std::sin(2.0 * engine::kPi * colors.w * Now())) : 0.0f;
  // The tilt at the rim times 1 / half the width gives a slope: 0.1 at a half width of 0.5 is 0.2
  // per unit. Update multiplies in the wobble strength.
  geometry.Update({out.localToWorld(), fill, bounds, colors.y, input.GetVector(ids.vertex), colors.z * bounds.z * sway,
                   &input.mesh, input.mesh.revision()});

  // Two shades per layer: the body and the lit band under the surface.
  const int column = std::clamp(static_cast<int>(std::lround(colors.x)), 0, texture->width() - 1);
  // Layer n has its body shade at 2n and its lit shade at 2n + 1; entries past the layers in use
  // are left unset.
  std::array<engine::Color32, 2 * WaterGeometry::kMaxLayers> shades;
  const int layers = std::min(geometry.layers(), WaterGeometry::kMaxLayers);
  for (int layer = 0; layer < layers; ++layer) {
    // Layers beyond the map's height repeat its last row.
    const engine::Color32 texel = texture->GetPixel(column, std::min(layer, texture->height() - 1));
    shades[static_cast<std::size_t>(2 * layer)] = Shade(texel, color, 0);
    shades[static_cast<std::size_t>(2 * layer + 1)] = Shade(texel, color, kSurfaceLighten);
  }
  out.Begin(nullptr);
  for (const WaterGeometry::Piece& piece : geometry.pieces()) {
    const std::size_t shade = static_cast<std::size_t>(2 * std::min(piece.layer, layers - 1) + (piece.lit ? 1 : 0));
    // The shade ignores the vertex, so a piece has one flat colour and the edges between layers
    // stay sharp.
    EmitFan(
        geometry.PolygonOf(piece), [&](const ClipVertex&) { return shades[shade]; }, out);
  }
}

void RegisterWaterShader() {
  engine::RunOnce([] { engine::Shader::Register(std::string(kWaterShader), DrawWater); });
}

}  // namespace puzzle

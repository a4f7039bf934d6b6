#pragma once

#include <string_view>

#include "engine/render/shader.h"

namespace puzzle {

// The liquid of a bottle, drawn from the colour map. Inputs:
// - "_ColorsMap": the map; texel (column, layer) is a layer's colour.
// - "_FillParameters": x fill amount 0..1, y wobble strength, z/w top and
//   bottom offsets (kept for the view; the bounds already carry them).
// - "_BoundsParameters": world y of the liquid's bottom and top, then
//   1 / half the world width and 1 / half the world depth.
// - "_ColorParameters": x the bottle's column, y its layer slots, z the
//   wobble's surface tilt at full strength (world units at the rim), w the
//   wobble's sway in cycles per second.
// - "_VertexParameters": x skew in degrees (leans the mesh sideways with
//   height), y extrusion of the outline along its outward normal.
// - "_Color": tint (its alpha fades the liquid).
// Heights are taken in world y, so the layers stay level however the bottle
// turns; each layer is the part of the mesh between two level cuts, so the
// liquid never leaves the mesh (the inside of the glass).
inline constexpr std::string_view kWaterShader = "Glimo/Water";

void DrawWater(const engine::ShaderInput& input, engine::ShaderOutput& out);
// Registers DrawWater as kWaterShader (once; later calls do nothing).
void RegisterWaterShader();

}  // namespace puzzle

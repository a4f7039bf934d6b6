#pragma once

#include <string_view>

#include "engine/render/shader.h"

namespace puzzle {

// The stream of a pour, drawn on a line's ribbon (u runs 0..1 from the lip
// to the target). Inputs:
// - "_Slice": x the length (in u) over which the stream's tail fades in,
//   y where its tail is (nothing before it), z the length over which its
//   head fades out, w where its head is (nothing after it).
// - "_OffsetU": scrolls the stream's light ripples along it.
// - "_Color": the liquid's colour.
inline constexpr std::string_view kPourStreamShader = "Glimo/PourStream";

void DrawPourStream(const engine::ShaderInput& input, engine::ShaderOutput& out);
// Registers DrawPourStream as kPourStreamShader (once).
void RegisterPourStreamShader();

}  // namespace puzzle

/*
 * Draws a pour's stream by cutting each triangle of the ribbon mesh to the u range from tail to
 * head and colouring what is left vertex by vertex. ClipToKeyRange makes the cut with u as its key
 * and leaves a polygon in a reused buffer, which EmitFan sends to the output through the shade
 * function. Fades and ripples are worked out at the vertices alone.
 */
#include "puzzle/view/pour_stream_shader.h"

#include <array>
#include <cmath>

#include "engine/runtime/run_once.h"
#include "puzzle/view/liquid_clip.h"

namespace puzzle {
namespace {

// Ripples along the stream, and how much they lighten it.
constexpr float kRipplesPerStream = 3.0f;
constexpr float kRippleLighten = 0.18f;

// A length of zero or less means a hard edge: full strength at once, and no division by zero.
float Ramp(float distance, float length) { return length > 0 ? engine::Clamp01(distance / length) : 1.0f; }

}  // namespace

void DrawPourStream(const engine::ShaderInput& input, engine::ShaderOutput& out) {
  static const int slice_id = engine::Shader::PropertyToID("_Slice");
  static const int offset_id = engine::Shader::PropertyToID("_OffsetU");
  static const int color_id = engine::Shader::PropertyToID("_Color");
  const engine::Vector4 slice = input.GetVector(slice_id);
  const float offset = input.GetFloat(offset_id);
  const engine::Color color = input.GetColor(color_id);
  const float tail = slice.y;
  const float head = slice.w;
  // An empty or reversed range draws nothing; the negated test also catches NaN, which a plain
  // tail >= head would let through.
  if (!(tail < head)) return;

  const auto shade = [&](const ClipVertex& v) {
    const float u = v.key;
    // With a slice of (0.1, 0.2, 0.1, 0.8), u = 0.25 is halfway up the tail's fade and clear of
    // the head's, so alpha is 0.5.
    const float alpha = Ramp(u - tail, slice.x) * Ramp(head - u, slice.z);
    const float ripple =
        kRippleLighten * (0.5f + 0.5f * std::sin(2.0f * engine::kPi * (u * kRipplesPerStream - offset)));
    const engine::Color lit{engine::Lerp(color.r, 1, ripple), engine::Lerp(color.g, 1, ripple),
                            engine::Lerp(color.b, 1, ripple), color.a * alpha * input.tint.a};
    return engine::Color32::From(lit);
  };

  const engine::Mesh& mesh = input.mesh;
  const auto& vertices = mesh.vertices();
  const auto& triangles = mesh.triangles();
  ClipBuffers local;
  ClipBuffers& buffers = input.cache != nullptr ? input.cache->Get<ClipBuffers>() : local;
  out.Begin(nullptr);
  for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
    std::array<ClipVertex, 3> triangle;
    for (int k = 0; k < 3; ++k) {
      const std::uint32_t index = triangles[t + static_cast<std::size_t>(k)];
      const engine::Vector2 uv = mesh.UvAt(index);
      triangle[static_cast<std::size_t>(k)] = {vertices[index], uv, uv.x};
    }
    ClipToKeyRange(triangle, tail, head, buffers.piece, buffers.scratch);
    EmitFan(buffers.piece, shade, out);
  }
}

void RegisterPourStreamShader() {
  engine::RunOnce([] { engine::Shader::Register(std::string(kPourStreamShader), DrawPourStream); });
}

}  // namespace puzzle

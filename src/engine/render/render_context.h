#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/sort_key.h"
#include "engine/runtime/math.h"
#include "engine/runtime/matrix.h"

namespace engine {

class Camera;

// What a renderer draws into during the Render phase: the frame's draw list,
// the camera of this pass (null in the screen overlay pass, whose
// coordinates are screen pixels) and the key its commands are to use.
struct RenderContext {
  DrawList& draw_list;
  const Camera* camera = nullptr;
  Vector2 screen_size;
  SortKey key;
  // World → screen pixels (origin bottom left, z = camera depth); the
  // identity in the overlay pass, whose points already are pixels.
  Matrix4x4 world_to_screen = Matrix4x4::Identity();

  [[nodiscard]] Vector2 WorldToScreen(Vector3 world) const { return world_to_screen.MultiplyPoint3x4(world).xy(); }
};

}  // namespace engine

#pragma once

#include <memory>

#include "engine/render/render_system.h"
#include "engine/render/software_render_backend.h"
#include "engine/runtime/player_loop.h"

namespace test_support {

// A software frame buffer of the given size that the loop's renderer draws
// into, for captures; null when it cannot be made.
inline std::unique_ptr<engine::SoftwareRenderBackend> AttachCaptureBackend(engine::PlayerLoop& loop, int width,
                                                                           int height) {
  auto backend = engine::SoftwareRenderBackend::Create(width, height);
  if (!backend) return backend;
  auto& render = loop.Service<engine::RenderSystem>();
  render.set_screen_size(backend->size());
  render.set_backend(backend.get());
  return backend;
}

}  // namespace test_support

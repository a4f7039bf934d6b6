#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "engine/render/render_system.h"
#include "engine/render/software_render_backend.h"
#include "engine/runtime/player_loop.h"

namespace test_support {

// Renders the loop's frames into memory at `width` x `height` for PNG
// captures; the files go to the test's temporary folder, or to
// $GLIMO_CAPTURES when set.
class SoftwareCapture {
 public:
  SoftwareCapture(engine::PlayerLoop& loop, int width, int height)
      : backend_(engine::SoftwareRenderBackend::Create(width, height)) {
    if (!backend_) return;
    auto& render = loop.Service<engine::RenderSystem>();
    render.set_screen_size(backend_->size());
    render.set_backend(backend_.get());
  }

  [[nodiscard]] bool Ready() const { return backend_ != nullptr; }
  [[nodiscard]] engine::Color32 At(int x, int y) const { return backend_->ReadPixel(x, y); }
  void Save(const char* name) const {
    const char* folder = std::getenv("GLIMO_CAPTURES");
    const std::filesystem::path dir = folder != nullptr ? folder : ::testing::TempDir();
    EXPECT_TRUE(backend_->SavePng(dir / name));
  }

 private:
  std::unique_ptr<engine::SoftwareRenderBackend> backend_;
};

}  // namespace test_support

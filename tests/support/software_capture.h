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
      : render_(loop.Service<engine::RenderSystem>()), backend_(engine::SoftwareRenderBackend::Create(width, height)) {
    if (!backend_) return;
    render_.set_screen_size(backend_->size());
    render_.set_backend(backend_.get());
  }

  // While it lives the loop's frames are not drawn (drawing is most of a
  // frame's time): for waits whose pixels no check looks at. The captured
  // picture is the last frame drawn before it.
  class Undrawn {
   public:
    explicit Undrawn(engine::RenderSystem& render) : render_(render), backend_(render.backend()) {
      render_.set_backend(nullptr);
    }
    ~Undrawn() { render_.set_backend(backend_); }
    Undrawn(const Undrawn&) = delete;
    Undrawn& operator=(const Undrawn&) = delete;

   private:
    engine::RenderSystem& render_;
    engine::RenderBackend* backend_;
  };
  [[nodiscard]] Undrawn Pause() const { return Undrawn(render_); }

  [[nodiscard]] bool Ready() const { return backend_ != nullptr; }
  [[nodiscard]] engine::Color32 At(int x, int y) const { return backend_->ReadPixel(x, y); }
  void Save(const char* name) const {
    const char* folder = std::getenv("GLIMO_CAPTURES");
    const std::filesystem::path dir = folder != nullptr ? folder : ::testing::TempDir();
    EXPECT_TRUE(backend_->SavePng(dir / name));
  }

 private:
  engine::RenderSystem& render_;
  std::unique_ptr<engine::SoftwareRenderBackend> backend_;
};

}  // namespace test_support

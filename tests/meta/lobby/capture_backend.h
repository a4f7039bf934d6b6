#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "engine/render/render_system.h"
#include "engine/render/software_render_backend.h"
#include "engine/runtime/player_loop.h"

namespace meta::testing {

// Renders the loop's frames at half the reference size (540 x 960); the
// PNGs go to the test's temporary folder, or to $GLIMO_CAPTURES when set.
class CaptureBackend {
 public:
  static constexpr int kWidth = 540;
  static constexpr int kHeight = 960;

  explicit CaptureBackend(engine::PlayerLoop& loop) : backend_(engine::SoftwareRenderBackend::Create(kWidth, kHeight)) {
    if (!backend_) return;
    auto& render = loop.Service<engine::RenderSystem>();
    render.set_screen_size(backend_->size());
    render.set_backend(backend_.get());
  }
  [[nodiscard]] bool Ready() const { return backend_ != nullptr; }
  // `y` counts down from the top row.
  [[nodiscard]] engine::Color32 At(int x, int y) const { return backend_->ReadPixel(x, kHeight - 1 - y); }
  void Save(const char* name) const {
    const char* folder = std::getenv("GLIMO_CAPTURES");
    const std::filesystem::path dir = folder != nullptr ? folder : ::testing::TempDir();
    EXPECT_TRUE(backend_->SavePng(dir / name));
  }
  // Pixels in the area, sampled every 4, that pass `test`.
  template <class Test>
  [[nodiscard]] int Count(int x0, int y0, int x1, int y1, Test test) const {
    int found = 0;
    for (int y = y0; y < y1; y += 4)
      for (int x = x0; x < x1; x += 4) found += test(At(x, y)) ? 1 : 0;
    return found;
  }

 private:
  std::unique_ptr<engine::SoftwareRenderBackend> backend_;
};

}  // namespace meta::testing

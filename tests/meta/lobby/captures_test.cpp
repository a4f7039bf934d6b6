#include <gtest/gtest.h>

#include <filesystem>

#include "engine/render/render_system.h"
#include "engine/render/software_render_backend.h"
#include "lobby_fixture.h"

namespace meta::testing {
namespace {

using engine::Color32;

// The lobby rendered at half the reference size (540 x 960); the PNGs go to
// the test's temporary folder, or to $GLIMO_CAPTURES when set.
class LobbyCaptureTest : public LobbyTest {
 protected:
  void SetUp() override {
    backend_ = engine::SoftwareRenderBackend::Create(540, 960);
    ASSERT_NE(backend_, nullptr);
    auto& render = loop.Service<engine::RenderSystem>();
    render.set_screen_size(backend_->size());
    render.set_backend(backend_.get());
  }
  [[nodiscard]] Color32 At(int x, int y) const { return backend_->ReadPixel(x, 959 - y); }
  void Save(const char* name) const {
    const char* folder = std::getenv("GLIMO_CAPTURES");
    const std::filesystem::path dir = folder != nullptr ? folder : ::testing::TempDir();
    EXPECT_TRUE(backend_->SavePng(dir / name));
  }
  static bool Green(Color32 c) { return c.g > c.r + 60 && c.g > c.b + 40; }
  static bool Gold(Color32 c) { return c.r > 200 && c.g > 150 && c.b < 110; }

  std::unique_ptr<engine::SoftwareRenderBackend> backend_;
};

TEST_F(LobbyCaptureTest, FreshInstall) {
  Build();
  EnterLobby();
  loop.StepFrame(1.0 / 60);
  Save("lobby_fresh.png");
  // The start button sits green at the lower middle, over the bar.
  EXPECT_TRUE(Green(At(150, 960 - (200 + 220) / 2)));
  // The bar lies over the lobby at the bottom, its selected tab lit.
  EXPECT_FALSE(Green(At(270, 950)));
}

}  // namespace
}  // namespace meta::testing

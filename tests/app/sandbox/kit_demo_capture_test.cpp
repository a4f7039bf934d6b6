#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "app/sandbox/kit_demo_screen.h"
#include "engine/render/render_system.h"
#include "engine/render/software_render_backend.h"
#include "engine/runtime/game_object.h"
#include "engine/runtime/player_loop.h"
#include "engine/runtime/world.h"

namespace sandbox::testing {
namespace {

using engine::Color32;

// The panel is white over a dimmed violet; its centre and a point inside
// its closed size but outside, and the backdrop far from it.
class KitDemoCaptureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    loop_.Service<engine::World>();
    backend_ = engine::SoftwareRenderBackend::Create(540, 960);
    ASSERT_NE(backend_, nullptr);
    auto& render = loop_.Service<engine::RenderSystem>();
    render.set_screen_size(backend_->size());
    render.set_backend(backend_.get());
    RegisterKitDemoScreenPrefab();
    loop_.StepFrame(1.0 / 60);
    screen_ = OpenKitDemoScreen();
    ASSERT_NE(screen_, nullptr);
  }
  // Screen pixels from the top left.
  Color32 At(int x, int y) const { return backend_->ReadPixel(x, 959 - y); }
  static int Brightness(Color32 c) { return c.r + c.g + c.b; }
  void Save(const char* name) const {
    EXPECT_TRUE(backend_->SavePng(std::filesystem::path(::testing::TempDir()) / name));
  }

  engine::PlayerLoop loop_;
  std::unique_ptr<engine::SoftwareRenderBackend> backend_;
  KitDemoScreen* screen_ = nullptr;
};

TEST_F(KitDemoCaptureTest, ThePopupFadesAndGrowsOpen) {
  loop_.StepFrame(0.0);
  const Color32 closedCentre = At(270, 380);
  const Color32 closedBackdrop = At(20, 900);
  loop_.StepFrames(3, 1.0 / 60);  // 0.05 s of 0.3 s
  Save("kit_demo_mid_open.png");
  const Color32 midCentre = At(270, 380);
  const Color32 midBackdrop = At(20, 900);
  loop_.StepFrames(30, 1.0 / 60);
  Save("kit_demo_open.png");
  const Color32 openCentre = At(270, 380);
  const Color32 openBackdrop = At(20, 900);
  const Color32 openButton = At(270, 480 + 80);

  // The panel fades in over the backdrop: violet, then part white, then white.
  EXPECT_LT(Brightness(closedCentre), 400);
  EXPECT_GT(Brightness(midCentre), Brightness(closedCentre) + 100);
  EXPECT_GT(Brightness(openCentre), 700);
  // The backdrop dims as the panel opens.
  EXPECT_LT(Brightness(midBackdrop), Brightness(closedBackdrop));
  EXPECT_LT(Brightness(openBackdrop), Brightness(midBackdrop));
  // The primary button is green.
  EXPECT_GT(openButton.g, openButton.r + 60);
  EXPECT_GT(openButton.g, openButton.b + 60);
}

TEST_F(KitDemoCaptureTest, PressingTheButtonShrinksItAndTheClickClosesThePopup) {
  loop_.StepFrames(40, 1.0 / 60);
  auto* face = screen_->playButton->gameObject().transform().children().front();
  engine::PointerEventData data;
  screen_->playButton->OnPointerDown(data);
  loop_.StepFrames(10, 1.0 / 60);
  EXPECT_NEAR(face->localScale().x, 0.95f, 1e-3f);
  screen_->playButton->OnPointerUp(data);
  screen_->playButton->OnPointerClick(data);
  loop_.StepFrames(30, 1.0 / 60);
  EXPECT_NEAR(face->localScale().x, 1.0f, 1e-3f);
  Save("kit_demo_closed.png");
  EXPECT_LT(Brightness(At(270, 380)), 400);  // closed again
  loop_.StepFrames(80, 1.0 / 60);
  EXPECT_GT(Brightness(At(270, 380)), 700);  // and open once more
}

}  // namespace
}  // namespace sandbox::testing

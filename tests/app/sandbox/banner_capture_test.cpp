/*
 * Plays built-in level 1 on a software backend, then shows a banner through the desktop mediation
 * SDK and judges the result by single pixels. The centre pixel is read before the banner exists
 * and again afterwards, while a pixel near the lower edge must have turned blue.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "app/sandbox/built_in_level_catalogue.h"
#include "app/sandbox/built_in_levels.h"
#include "board_fixture.h"
#include "engine/render/render_system.h"
#include "engine/render/software_render_backend.h"
#include "platform/mediation/desktop_max_sdk.h"
#include "platform/mediation/max_ad_screen.h"

namespace sandbox::testing {
namespace {

using platform::mediation::DesktopMaxSdk;
using platform::mediation::MaxScenario;
using platform::mediation::MaxSdk;

// The mediation's banner strip over a level being played, rendered headless
// at half the reference size.
class BannerCaptureTest : public BoardFixture {
 protected:
  void SetUp() override {
    backend_ = engine::SoftwareRenderBackend::Create(540, 960);
    ASSERT_NE(backend_, nullptr);
    auto& render = loop_.Service<engine::RenderSystem>();
    render.set_screen_size(backend_->size());
    render.set_backend(backend_.get());
  }
  // The render system holds a raw pointer to backend_, which is destroyed before the base
  // fixture's loop_, so the pointer is cleared first.
  void TearDown() override { loop_.Service<engine::RenderSystem>().set_backend(nullptr); }

  std::unique_ptr<engine::SoftwareRenderBackend> backend_;
};

TEST_F(BannerCaptureTest, TheBannerStripSitsAtTheBottomOverTheLevelAndLeavesTheBoardInSight) {
  Open(BuiltInLevelCatalogue(loop_, BuiltInLevels()).Load(1), 1);
  bot_->Step(2);
  const engine::Color32 boardBefore = backend_->ReadPixel(270, 480);
  MaxScenario scenario;
  // Without simulated waits, the six frames stepped below are enough for the banner to appear.
  scenario.InitLatency = 0;
  scenario.LoadLatency = 0;
  DesktopMaxSdk sdk(loop_, scenario, true);
  const platform::mediation::MaxAdScreen screen(sdk);
  sdk.InitializeSdk(std::nullopt);
  sdk.CreateBanner("glimo_banner", MaxSdk::kBottomCenter);
  sdk.ShowBanner("glimo_banner");
  bot_->Step(6);
  EXPECT_TRUE(backend_->SavePng(std::filesystem::path(::testing::TempDir()) / "banner_over_level.png"));

  // Pixel rows count up from the bottom, so y = 20 lies just above the lower edge.
  const auto strip = backend_->ReadPixel(500, 20);
  EXPECT_GT(strip.b, 150) << "the blue strip along the bottom";
  EXPECT_LT(strip.r, 100);
  const auto board = backend_->ReadPixel(270, 480);
  EXPECT_EQ(board.r, boardBefore.r) << "the board above it is untouched";
  EXPECT_EQ(board.b, boardBefore.b);
}

}  // namespace
}  // namespace sandbox::testing

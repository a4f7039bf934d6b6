/*
 * Renders the desktop ads with the software backend and checks them by reading pixels and sending
 * pointer clicks. The fixture connects a loop, a backend, a windowed SDK and the ad screen that
 * draws what the SDK shows. Clicks travel through the input service to the screen and come back as
 * SDK callbacks, so the tests cover both the drawing and the answers. Pictures are also saved to
 * the temporary folder.
 */
#include "platform/mediation/max_ad_screen.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/input/input.h"
#include "engine/render/render_system.h"
#include "engine/render/software_render_backend.h"
#include "engine/runtime/log.h"
#include "engine/runtime/player_loop.h"

namespace platform::mediation {
namespace {

constexpr double kFrame = 1.0 / 60.0;

// The stand-in's ads as the window shows them, rendered headless at half
// the reference size.
class MaxAdScreenTest : public ::testing::Test {
 protected:
  MaxAdScreenTest() {
    auto& render = loop.Service<engine::RenderSystem>();
    render.set_screen_size(backend->size());
    render.set_backend(backend.get());
    MaxScenario scenario;
    // Parse refuses an init_latency of 0 in a document, but this test fills the fields directly.
    // An answer then needs just a few frames.
    scenario.InitLatency = 0;
    scenario.LoadLatency = 0;
    scenario.ShowSeconds = 1;
    scenario.RewardedCloseAfter = 0.5;
    scenario.AdUnits["int"] = {true, "AppLovin", 0.0125, "creative_7", false};
    scenario.AdUnits["ban"] = {true, "Pangle", 0.0009, "banner_1", false};
    sdk.SetScenario(scenario);
    sdk.InitializeSdk(std::nullopt);
    Run(0.1);
  }
  // The backend is destroyed before the loop, being declared after it, so the render system must
  // let go of its pointer first.
  ~MaxAdScreenTest() override { loop.Service<engine::RenderSystem>().set_backend(nullptr); }

  void Run(double seconds) { loop.StepFrames(static_cast<int>(seconds / kFrame + 0.5), kFrame); }
  // Pixels and pointers both count from the bottom left.
  void Click(engine::Vector2 at) {
    // The press gets a frame of its own before the release is queued, so the two are handled as
    // separate steps. Two more frames let the click take effect before the test looks.
    auto& input = loop.Service<engine::Input>();
    input.QueuePointer(at, true);
    loop.StepFrame(kFrame);
    input.QueuePointer(at, false);
    loop.StepFrames(2, kFrame);
  }
  void Save(const char* name) const {
    EXPECT_TRUE(backend->SavePng(std::filesystem::path(::testing::TempDir()) / name));
  }

  engine::LogCapture log;
  engine::PlayerLoop loop;
  std::unique_ptr<engine::SoftwareRenderBackend> backend = engine::SoftwareRenderBackend::Create(540, 960);
  DesktopMaxSdk sdk{loop, MaxScenario{}, false};
  MaxAdScreen screen{sdk};
};

// The close button sits in the top right corner, inside the margin.
constexpr engine::Vector2 kClose{488, 908};

TEST_F(MaxAdScreenTest, AFullScreenAdCoversTheScreenAndItsCloseButtonComesWithTheEndOfItsCountdown) {
  sdk.LoadInterstitial("int");
  Run(0.1);
  std::vector<std::string> seen;
  const auto clicked = sdk.Interstitial.OnAdClickedEvent.Subscribe(
      [&](const std::string& id, const std::optional<MaxAdInfo>&) { seen.push_back("clicked " + id); });
  const auto hidden = sdk.Interstitial.OnAdHiddenEvent.Subscribe(
      [&](const std::string& id, const std::optional<MaxAdInfo>&) { seen.push_back("hidden " + id); });
  sdk.ShowInterstitial("int", std::nullopt, std::nullopt);
  Run(0.2);
  Save("max_fullscreen_ad.png");
  ASSERT_NE(screen.FullScreenAd(), nullptr);
  // Rows count from the bottom, so 950 is near the top of the 960 rows.
  const auto top = backend->ReadPixel(10, 950);
  EXPECT_GT(top.b, top.g) << "the violet top of the gradient";
  EXPECT_GT(top.r, 60);
  const auto bottom = backend->ReadPixel(10, 10);
  EXPECT_LT(bottom.r, 45) << "the indigo bottom";
  EXPECT_GT(backend->ReadPixel(60, 480).r, 240) << "the light creative card";
  const auto closeCorner = backend->ReadPixel(static_cast<int>(kClose.x), static_cast<int>(kClose.y) + 20);
  EXPECT_LT(closeCorner.r, 200) << "no light close button during the countdown";

  // Only 0.2 s of the 1 s countdown have passed. The list checked after the next click also shows
  // that this one did not count as a click on the ad.
  Click(kClose);
  EXPECT_NE(sdk.Showing(), nullptr) << "a click on the countdown closes nothing";
  Click({270, 480});
  EXPECT_EQ(seen, std::vector<std::string>{"clicked int"}) << "the creative takes the ad's click";
  // With the frames used so far this reaches about 1.3 s, past the end of the countdown.
  Run(1);
  Save("max_fullscreen_ad_closable.png");
  EXPECT_GT(backend->ReadPixel(static_cast<int>(kClose.x), static_cast<int>(kClose.y) + 20).r, 240)
      << "the light close button";
  Click(kClose);
  EXPECT_EQ(seen, (std::vector<std::string>{"clicked int", "hidden int"}));
  // The callback has already come, but the screen needs a frame to remove its view.
  Run(kFrame * 2);
  EXPECT_EQ(screen.FullScreenAd(), nullptr);
}

TEST_F(MaxAdScreenTest, TheBannerIsAStripAtItsPositionWhileShown) {
  struct Case {
    const char* name;
    int position;
    int stripY, freeY;
  };
  // Row 20 lies at the bottom edge and row 940 at the top, so the two cases swap the row that must
  // be blue with the one that must stay dark.
  for (const Case& c : {Case{"bottom", MaxSdk::kBottomCenter, 20, 940}, Case{"top", MaxSdk::kTopCenter, 940, 20}}) {
    SCOPED_TRACE(c.name);
    sdk.CreateBanner("ban", c.position);
    sdk.ShowBanner("ban");
    Run(0.1);
    Save(c.position == MaxSdk::kTopCenter ? "max_banner_top.png" : "max_banner_bottom.png");
    const auto strip = backend->ReadPixel(520, c.stripY);
    EXPECT_GT(strip.b, 150) << "the blue strip";
    EXPECT_LT(strip.r, 100);
    const auto free = backend->ReadPixel(520, c.freeY);
    EXPECT_LT(free.b, 100) << "the other edge stays the game's";
    sdk.HideBanner("ban");
    Run(kFrame * 2);
    EXPECT_EQ(screen.BannerStrip(), nullptr);
    EXPECT_LT(backend->ReadPixel(520, c.stripY).b, 100) << "hidden";
    // Removes the unit so that the next case can create it again at the other edge.
    sdk.DestroyBanner("ban");
  }
}

}  // namespace
}  // namespace platform::mediation

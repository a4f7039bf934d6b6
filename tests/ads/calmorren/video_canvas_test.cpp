#include "ads/calmorren/video_canvas.h"

#include <gtest/gtest.h>

#include <cmath>

#include "ads/calmorren/calmorren_fixture.h"
#include "engine/render/texture_2d.h"
#include "engine/runtime/game_object.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/screen.h"
#include "engine/video/video_player.h"
#include "support/software_capture.h"

namespace ads::testing {
namespace {

constexpr double kFrame = 1.0 / 60;

// A house ad on screen: `file` played with a close delay of `delay`.
struct VideoCanvasTest : CalmorrenFixture {
  void Show(const std::string& file, float delay) {
    Serve({"a"}, file);
    Start(HouseAds("[" + Creative("a", 1, delay) + "]"));
    RequestInterstitial();
    ShowInterstitial();
    ASSERT_NE(View(), nullptr);
  }
  // Game time from the first frame until the close button shows, stepped
  // in display frames; -1 when it does not within `limit` seconds.
  double SecondsUntilTheCloseButton(double limit) {
    loop.StepFrame(0);
    const double start = loop.time().time();
    EXPECT_GT(View()->videoPlayer()->frame(), 0);
    for (int frame = 0; frame < std::lround(limit / kFrame); ++frame) {
      if (View()->closeButton()->activeSelf()) return loop.time().time() - start;
      loop.StepFrame(kFrame);
    }
    return -1;
  }
};

TEST_F(VideoCanvasTest, TheCloseButtonIsHiddenAtFirst) {
  Show("swing.mp4", 2);
  EXPECT_FALSE(View()->closeButton()->activeSelf());
  EXPECT_FALSE(View()->hasShownCloseButton());
  EXPECT_TRUE(View()->gameObject().activeSelf());
}

TEST_F(VideoCanvasTest, TheCloseButtonShowsAfterTheDelayOfPlayback) {
  Show("swing.mp4", 2);
  const double seconds = SecondsUntilTheCloseButton(4);
  EXPECT_GE(seconds, 2);
  EXPECT_LE(seconds, 2 + VideoCanvas::CheckInterval + kFrame);
  EXPECT_TRUE(log.Contains("[KVRSDK][Ads][Calmorren] Showing close button after 2"));
  EXPECT_TRUE(View()->videoPlayer()->isPlaying());
}

TEST_F(VideoCanvasTest, AVideoShorterThanTheDelayShowsTheButtonAtItsEnd) {
  Show("pour.mp4", 5);
  const double seconds = SecondsUntilTheCloseButton(6);
  EXPECT_NEAR(seconds, 3, 2 * kFrame);
  EXPECT_TRUE(log.Contains("[KVRSDK][Ads][Calmorren] Showing close button at video end"));
  EXPECT_FALSE(log.Contains("Showing close button after"));
  EXPECT_NE(View(), nullptr) << "only the close button ends the ad";
}

TEST_F(VideoCanvasTest, NoDelayShowsTheButtonWithTheFirstFrame) {
  Show("swing.mp4", 0);
  EXPECT_EQ(SecondsUntilTheCloseButton(1), 0);
}

TEST_F(VideoCanvasTest, TheViewFillsTheScreenAndIsGoneAfterTheClose) {
  Show("swing.mp4", 2);
  const auto& texture = View()->videoDisplay()->texture();
  ASSERT_NE(texture, nullptr);
  const auto& screen = loop.Service<engine::Screen>();
  EXPECT_EQ(texture->width(), screen.width());
  EXPECT_EQ(texture->height(), screen.height());
  EXPECT_EQ(View()->videoPlayer()->targetTexture(), texture);
  View()->RequestClose();
  EXPECT_EQ(texture->width(), 0) << "the texture is released";
  loop.StepFrame(kFrame);
  EXPECT_EQ(engine::GameObject::FindFirstObjectByType<VideoCanvas>(true), nullptr);
}

// A software render of the ad mid-playback: real decoded frames on screen,
// different at two frame numbers.
TEST_F(VideoCanvasTest, CaptureMidPlaybackShowsDecodedFrames) {
  test_support::SoftwareCapture capture(loop, 540, 960);
  ASSERT_TRUE(capture.Ready());
  Show("pour.mp4", 2);
  loop.StepFrames(30, kFrame);
  // Inside the glass, 230 rows down the video: the backdrop while the
  // bottle fills below it, red once the first layer passes (the video's
  // 180 x 320 scaled by 3; pixel rows count from the bottom).
  const auto sample = [&] { return capture.At(270, 960 - 1 - 3 * 230); };
  const std::int64_t early = View()->videoPlayer()->frame();
  const engine::Color32 before = sample();
  loop.StepFrames(60, kFrame);
  const std::int64_t later = View()->videoPlayer()->frame();
  const engine::Color32 after = sample();
  capture.Save("house_video_ad.png");
  EXPECT_LT(early, later);
  EXPECT_LT(before.r, 90) << "still the backdrop of the empty bottle";
  EXPECT_GT(after.r, 200) << "the red layer";
  EXPECT_LT(after.g, 100);

  // Past the delay the close button sits in the top right corner: the
  // surface colour there (the reference margin 48 and size 112, at half
  // scale).
  const engine::Color32 corner = capture.At(540 - 1 - 24 - 8, 960 - 1 - 24 - 8);
  EXPECT_LT(corner.r, 120) << "no button before the delay";
  loop.StepFrames(45, kFrame);
  capture.Save("house_video_ad_closable.png");
  const engine::Color32 button = capture.At(540 - 1 - 24 - 8, 960 - 1 - 24 - 8);
  EXPECT_GT(button.r, 230);
  EXPECT_GT(button.b, 230);
}

}  // namespace
}  // namespace ads::testing

#include "engine/video/video_player.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/render/texture_2d.h"
#include "engine/runtime/game_object.h"
#include "engine/runtime/log.h"
#include "engine/runtime/player_loop.h"
#include "engine/runtime/world.h"

namespace engine {
namespace {

// The house-ad videos the loopback server serves: 180 x 320 at 24 fps, a
// 3-second bottle filling from the bottom and a 10-second swinging ball.
std::string VideoUrl(const char* name) {
  return "file://" + (std::filesystem::path(GLIMO_SOURCE_DIR) / "tools/backend/ads/videos" / name).string();
}

constexpr double kFrame = 1.0 / 60.0;

struct VideoPlayerTest : ::testing::Test {
  VideoPlayerTest() {
    loop.Service<World>();
    player.loopPointReached().Listen([this](VideoPlayer&) { ++ends; });
    player.errorReceived().Listen([this](VideoPlayer&, const std::string& message) { errors.push_back(message); });
  }

  void Play(const char* name, std::shared_ptr<Texture2D> target = Texture2D::Create(180, 320)) {
    player.set_url(VideoUrl(name));
    player.set_targetTexture(std::move(target));
    player.Play();
  }
  // Game time of `seconds`, stepped in display frames.
  void Run(double seconds) { loop.StepFrames(static_cast<int>(std::lround(seconds / kFrame)), kFrame); }

  LogCapture log;
  PlayerLoop loop;
  VideoPlayer& player = GameObject::Create("Video")->AddComponent<VideoPlayer>();
  int ends = 0;
  std::vector<std::string> errors;
};

// The frame on show is the one due at the game time since Play.
TEST_F(VideoPlayerTest, TheFrameFollowsGameTimeNotTheFramesStepped) {
  Play("pour.mp4");
  EXPECT_TRUE(player.isPlaying());
  EXPECT_EQ(player.frame(), 0) << "nothing shows before the first update";
  loop.StepFrame(0);
  EXPECT_EQ(player.frame(), 1);
  EXPECT_DOUBLE_EQ(player.frameRate(), 24);
  Run(1.0);
  EXPECT_EQ(player.frame(), 25);
  // Fewer, longer frames reach the same picture.
  loop.StepFrame(0.5);
  EXPECT_EQ(player.frame(), 37);
}

TEST_F(VideoPlayerTest, ScaledTimeDrivesPlayback) {
  Play("pour.mp4");
  loop.StepFrame(0);
  loop.time().set_time_scale(0.5);
  Run(1.0);
  EXPECT_EQ(player.frame(), 13);
}

TEST_F(VideoPlayerTest, TheEndStopsOnceAndKeepsTheLastFrame) {
  Play("pour.mp4");
  Run(2.9);
  EXPECT_TRUE(player.isPlaying());
  EXPECT_EQ(ends, 0);
  Run(0.2);
  EXPECT_FALSE(player.isPlaying());
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(player.frame(), 72);
  Run(1.0);
  EXPECT_EQ(ends, 1);
  EXPECT_TRUE(errors.empty());
}

TEST_F(VideoPlayerTest, PlayAgainStartsFromTheFirstFrame) {
  Play("pour.mp4");
  Run(1.0);
  player.Play();
  loop.StepFrame(0);
  EXPECT_EQ(player.frame(), 1);
}

TEST_F(VideoPlayerTest, StopEndsPlaybackWithoutAnEvent) {
  Play("pour.mp4");
  Run(0.5);
  player.Stop();
  Run(3.5);
  EXPECT_FALSE(player.isPlaying());
  EXPECT_EQ(player.frame(), 0);
  EXPECT_EQ(ends, 0);
  EXPECT_TRUE(errors.empty());
}

// Decoded frames reach the texture: the bottle is empty at first and red at
// the bottom after two seconds. Colours come through a lossy codec.
TEST_F(VideoPlayerTest, DecodedFramesReachTheTargetTexture) {
  auto target = Texture2D::Create(180, 320);
  Play("pour.mp4", target);
  loop.StepFrame(0);
  // Texture row 0 is the bottom; video row 300 is texture row 19.
  const Color32 first = target->GetPixel(90, 320 - 1 - 260);
  Run(2.0);
  const Color32 later = target->GetPixel(90, 320 - 1 - 260);
  EXPECT_LT(first.r, 70) << "indigo background at first";
  EXPECT_GT(first.b, 70);
  EXPECT_NEAR(later.r, 229, 24) << "the red layer after two seconds";
  EXPECT_NEAR(later.g, 57, 24);
  EXPECT_NEAR(later.b, 53, 24);
  EXPECT_EQ(later.a, 255);
}

// A wider target shows the picture centred at its height, the sides left
// as they were.
TEST_F(VideoPlayerTest, APictureOfAnotherAspectIsFittedAndCentred) {
  auto target = Texture2D::Create(360, 320);
  Play("pour.mp4", target);
  loop.StepFrame(0);
  EXPECT_EQ(target->GetPixel(10, 160), (Color32{0, 0, 0, 0})) << "left of the picture";
  EXPECT_EQ(target->GetPixel(350, 160), (Color32{0, 0, 0, 0})) << "right of the picture";
  EXPECT_EQ(target->GetPixel(180, 160).a, 255) << "the picture";
  EXPECT_EQ(target->GetPixel(95, 160).a, 255) << "its left edge";
}

struct BadSource {
  const char* name;
  std::string url;
};

class VideoPlayerErrorTest : public VideoPlayerTest, public ::testing::WithParamInterface<BadSource> {};

// A source that cannot play reports an error from the next update, not
// from inside Play, and never plays.
TEST_P(VideoPlayerErrorTest, ReportsTheErrorFromTheNextUpdate) {
  const std::filesystem::path text = std::filesystem::path(::testing::TempDir()) / "not_a_video.mp4";
  std::ofstream(text) << "plain text, no video";
  std::string url = GetParam().url;
  if (url == "TEXT") url = "file://" + text.string();
  player.set_url(url);
  player.Play();
  EXPECT_TRUE(errors.empty());
  EXPECT_FALSE(player.isPlaying());
  loop.StepFrame(kFrame);
  ASSERT_EQ(errors.size(), 1U);
  EXPECT_FALSE(errors[0].empty());
  loop.StepFrames(5, kFrame);
  EXPECT_EQ(errors.size(), 1U);
  EXPECT_EQ(ends, 0);
}

INSTANTIATE_TEST_SUITE_P(Table, VideoPlayerErrorTest,
                         ::testing::Values(BadSource{"MissingFile", "file:///no/such/video.mp4"},
                                           BadSource{"NotAFileUrl", "http://127.0.0.1/video.mp4"},
                                           BadSource{"NoUrl", ""}, BadSource{"NotAVideo", "TEXT"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine

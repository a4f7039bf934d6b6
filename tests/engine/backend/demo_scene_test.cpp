#include "engine/backend/demo_scene.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/backend/host.h"
#include "engine/input/input.h"
#include "engine/render/render_system.h"
#include "engine/render/software_render_backend.h"
#include "engine/render/texture_2d.h"
#include "engine/runtime/log.h"

namespace engine {
namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;

struct Sample {
  std::string what;
  Vector2 world;
  Color expected;
  int tolerance;
};

// Pixel of a world point: the camera sits at the origin and shows
// 2 * size world units over the screen's height.
Vector2 ToPixel(const DemoSceneConfig& c, Vector2 world) {
  const float ppu = kHeight / (2 * c.camera_size);
  return {kWidth / 2.0f + world.x * ppu, kHeight / 2.0f + world.y * ppu};
}

// Points whose colour the scene's layout decides, with the config's values.
std::vector<Sample> Samples(const DemoSceneConfig& c) {
  const Vector2 bottle{c.bottle_position.x, c.bottle_position.y + (c.start_selected ? c.selection_lift : 0)};
  const float ring_band_y = bottle.y + c.bottle_size.y / 2 + c.selection_ring_margin + c.selection_ring_width / 2 -
                            DemoSceneConfig::kTextureBorder / c.pixels_per_unit;
  const Vector3 stream_mid = (c.stream_points[0] + c.stream_points[1]) * 0.5f;
  return {
      {"background near the bottom", {-2.6f, -c.camera_size + 0.05f}, c.background_bottom, 6},
      {"background near the top", {-2.6f, c.camera_size - 0.05f}, c.background_top, 6},
      {"lower liquid band", {bottle.x, bottle.y - 1.1f}, c.liquid_bottom, 24},
      {"upper liquid band", {bottle.x + 0.2f, bottle.y + 0.1f}, c.liquid_top, 24},
      {"pour stream", stream_mid.xy(), c.stream_color, 4},
      // The stream is on "Bottle" with a higher order: "Selection" still wins.
      {"selection ring over the stream", {c.stream_points[0].x, ring_band_y}, c.selection_color, 6},
  };
}

void ExpectColor(Color32 actual, Color expected, int tolerance, const std::string& what) {
  const Color32 e = Color32::From(expected);
  EXPECT_NEAR(actual.r, e.r, tolerance) << what;
  EXPECT_NEAR(actual.g, e.g, tolerance) << what;
  EXPECT_NEAR(actual.b, e.b, tolerance) << what;
}

TEST(DemoScene, HeadlessCaptureShowsTheSceneInSortingOrder) {
  const DemoSceneConfig config = DemoSceneConfig::LoadDefault();
  ASSERT_TRUE(config.start_selected) << "the capture checks the selection ring";
  const auto path = std::filesystem::temp_directory_path() / "glimo_demo_scene_test.png";
  std::filesystem::remove(path);
  HostOptions options;
  ASSERT_FALSE(HostOptions::Parse({"--headless", "--frames", "5", "--capture", path.string()}, options));
  HostGame game;
  game.start = [&](PlayerLoop&) { BuildDemoScene(config); };
  ASSERT_EQ(RunHost(options, game), 0);

  std::ifstream file(path, std::ios::binary);
  const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), {}};
  std::filesystem::remove(path);
  const auto image = Texture2D::Decode(bytes);
  ASSERT_NE(image, nullptr);
  ASSERT_EQ(image->width(), kWidth);
  ASSERT_EQ(image->height(), kHeight);
  for (const Sample& s : Samples(config)) {
    const Vector2 p = ToPixel(config, s.world);
    ExpectColor(image->GetPixel(static_cast<int>(p.x), static_cast<int>(p.y)), s.expected, s.tolerance, s.what);
  }
}

TEST(DemoScene, ClickOnTheBottleTogglesItsSelection) {
  const DemoSceneConfig config = DemoSceneConfig::LoadDefault();
  auto backend = SoftwareRenderBackend::Create(kWidth, kHeight);
  ASSERT_NE(backend, nullptr);
  PlayerLoop loop;
  auto& render = loop.Service<RenderSystem>();
  render.set_screen_size(backend->size());
  render.set_backend(backend.get());
  Input& input = loop.Service<Input>();
  BuildDemoScene(config);
  loop.StepFrame(1.0 / 60);

  const Sample ring = Samples(config).back();
  const Vector2 ring_pixel = ToPixel(config, ring.world);
  auto ring_shown = [&] {
    const Color32 c = backend->ReadPixel(static_cast<int>(ring_pixel.x), static_cast<int>(ring_pixel.y));
    return std::abs(c.r - Color32::From(config.selection_color).r) <= 6 &&
           std::abs(c.b - Color32::From(config.selection_color).b) <= 6;
  };
  ASSERT_EQ(ring_shown(), config.start_selected);

  const Vector2 bottle = ToPixel(config, {config.bottle_position.x, config.bottle_position.y});
  for (const bool expected : {!config.start_selected, config.start_selected}) {
    input.QueuePointer(bottle, true);
    loop.StepFrame(1.0 / 60);
    input.QueuePointer(bottle, false);
    loop.StepFrame(1.0 / 60);
    EXPECT_EQ(ring_shown(), expected);
  }

  // A click beside the bottle changes nothing.
  input.QueuePointer(ToPixel(config, {2.2f, -3.5f}), true);
  loop.StepFrame(1.0 / 60);
  EXPECT_EQ(ring_shown(), config.start_selected);
}

TEST(DemoSceneConfig, ReportsUnreadableAndMalformedFiles) {
  EXPECT_THROW(DemoSceneConfig::Load("/nonexistent/demo_scene.json"), std::runtime_error);
  const auto path = std::filesystem::temp_directory_path() / "glimo_bad_demo_scene.json";
  for (const char* text : {"{ not json", R"({"bottle": {"size": [0, 1]}})", R"({"camera": {"background": 7}})"}) {
    std::ofstream(path) << text;
    EXPECT_THROW(DemoSceneConfig::Load(path), std::runtime_error) << text;
  }
  std::ofstream(path) << R"({"liquid": {"fill": 0.25}})";
  const DemoSceneConfig partial = DemoSceneConfig::Load(path);
  EXPECT_FLOAT_EQ(partial.liquid_fill, 0.25f);
  EXPECT_EQ(partial.stream_color, DemoSceneConfig{}.stream_color);
  std::filesystem::remove(path);
}

}  // namespace
}  // namespace engine

/*
 * Builds the demo scene from its config and judges it by what it shows and how it reacts. One test
 * runs the headless host, decodes the captured picture and compares chosen pixels and colour
 * counts with the config and the live UI rects. The click tests draw with the software renderer,
 * queue pointer events by hand and read the selection ring, the click counter and the splash
 * particles. The remaining tests build the scene through its prefab key, or use missing assets and
 * malformed config files and look for the reported failure.
 */
#include "engine/backend/demo_scene.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/animation/particle_system.h"
#include "engine/assets/addressables.h"
#include "engine/assets/prefab.h"
#include "engine/assets/resources.h"
#include "engine/backend/host.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/render/software_render_backend.h"
#include "engine/render/texture_2d.h"
#include "engine/runtime/application.h"
#include "engine/runtime/game_object.h"
#include "engine/runtime/log.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_label.h"

namespace engine {
namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;
constexpr double kFrame = 1.0 / 60;

struct Sample {
  std::string what;
  Vector2 world;
  Color expected;
  int tolerance;
};

// Pixel of a world point: the camera sits at the origin and shows
// 2 * size world units over the screen's height.
Vector2 ToPixel(const DemoSceneConfig& c, Vector2 world) {
  // Pixels per world unit. With a camera size of 5 it is 960 / 10 = 96, so world (1, 0) lands on
  // pixel (366, 480). Pixel y grows upwards, as world y does.
  const float ppu = kHeight / (2 * c.camera_size);
  return {kWidth / 2.0f + world.x * ppu, kHeight / 2.0f + world.y * ppu};
}

// Points whose colour the scene's layout decides, with the config's values.
std::vector<Sample> Samples(const DemoSceneConfig& c) {
  // A selected bottle is drawn raised by the lift, so the liquid and ring points have to move with
  // it.
  const Vector2 bottle{c.bottle_position.x, c.bottle_position.y + (c.start_selected ? c.selection_lift : 0)};
  // Middle of the ring's upper band: from the bottle's top edge out by the margin and half the
  // ring's width, less the texture border, which is in texture pixels and so is divided into world
  // units.
  const float ring_band_y = bottle.y + c.bottle_size.y / 2 + c.selection_ring_margin + c.selection_ring_width / 2 -
                            DemoSceneConfig::kTextureBorder / c.pixels_per_unit;
  const Vector3 stream_mid = (c.stream_points[0] + c.stream_points[1]) * 0.5f;
  // Keep the selection ring last: RingShown() takes its place from back().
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

bool Near(Color32 actual, Color expected, int tolerance) {
  const Color32 e = Color32::From(expected);
  // Channels are promoted to int before the subtraction, so a darker pixel gives a negative
  // difference and not a wrapped one. Alpha is not compared.
  return std::abs(actual.r - e.r) <= tolerance && std::abs(actual.g - e.g) <= tolerance &&
         std::abs(actual.b - e.b) <= tolerance;
}

void ExpectColor(Color32 actual, Color expected, int tolerance, const std::string& what) {
  const Color32 e = Color32::From(expected);
  EXPECT_NEAR(actual.r, e.r, tolerance) << what;
  EXPECT_NEAR(actual.g, e.g, tolerance) << what;
  EXPECT_NEAR(actual.b, e.b, tolerance) << what;
}

// A UI rect in screen pixels (the demo's canvas is an overlay).
struct PixelRect {
  // The default is an empty rect: Contains() is false for it, and x1 > x0 fails, which is how the
  // capture test notices a missing title or button.
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // x1, y1 exclusive

  static PixelRect Of(const RectTransform& rect) {
    // Corners 0 and 2 are opposite, the lower left and the upper right. An overlay canvas has no
    // camera, hence the nullptr.
    const auto corners = rect.GetWorldCorners();
    const Vector2 lo = RectTransformUtility::WorldToScreenPoint(nullptr, corners[0]);
    const Vector2 hi = RectTransformUtility::WorldToScreenPoint(nullptr, corners[2]);
    return {static_cast<int>(lo.x), static_cast<int>(lo.y), static_cast<int>(hi.x), static_cast<int>(hi.y)};
  }
  [[nodiscard]] bool Contains(int x, int y) const { return x >= x0 && x < x1 && y >= y0 && y < y1; }
};

// What the capture is checked against, read from the live scene.
struct ShownUi {
  PixelRect title;
  Color title_color;
  PixelRect button;
  Color button_color;
  Color button_label_color;
};

ShownUi ReadUi(const GameObject& root, const DemoSceneConfig& c) {
  // Copies plain values out of the scene, so they can still be used once the host has finished.
  // What isn't found keeps its empty rect.
  ShownUi ui;
  for (const TextLabel* label : root.GetComponentsInChildren<TextLabel>())
    if (label->text() == c.title_text) {
      ui.title = PixelRect::Of(*label->rectTransform());
      ui.title_color = label->color();
    }
  const Button* button = root.GetComponentInChildren<Button>();
  if (button == nullptr) return ui;
  ui.button = PixelRect::Of(*button->gameObject().GetComponent<RectTransform>());
  ui.button_color = button->gameObject().GetComponent<Image>()->color();
  ui.button_label_color = button->gameObject().GetComponentInChildren<TextLabel>()->color();
  return ui;
}

// Pixels of `image` near `color`, inside and outside `rect`.
struct ColorCount {
  int inside = 0;
  int outside = 0;
};
ColorCount CountColor(const Texture2D& image, const PixelRect& rect, Color color, int tolerance) {
  ColorCount count;
  // Scans the whole picture, so text drawn in the wrong place shows up in `outside` and not just
  // as too few pixels inside.
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (Near(image.GetPixel(x, y), color, tolerance)) ++(rect.Contains(x, y) ? count.inside : count.outside);
  return count;
}

TEST(DemoScene, HeadlessCaptureShowsTheSceneInSortingOrder) {
  const DemoSceneConfig config = DemoSceneConfig::LoadDefault();
  ASSERT_TRUE(config.start_selected) << "the capture checks the selection ring";
  const auto path = std::filesystem::temp_directory_path() / "glimo_demo_scene_test.png";
  // A picture left by an earlier run must not pass for this one's.
  std::filesystem::remove(path);
  HostOptions options;
  ASSERT_FALSE(HostOptions::Parse({"--headless", "--frames", "5", "--capture", path.string()}, options));
  ShownUi ui;
  HostGame game;
  game.start = [&](PlayerLoop& loop) {
    // The callback holds an ObjectRef and tests it before use, in case the scene is gone by then.
    // `ui` and `config` are captured by reference and live until after RunHost().
    const ObjectRef<GameObject> root(BuildDemoScene(config));
    // Rects are placed while drawing: read them once the frame is drawn.
    loop.Add(LoopPhase::EndOfFrame, [&ui, &config, root] {
      if (root) ui = ReadUi(*root, config);
    });
  };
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

  // The title's glyphs, and nothing else in its colour.
  ASSERT_GT(ui.title.x1, ui.title.x0) << "no title label";
  const ColorCount title = CountColor(*image, ui.title, ui.title_color, 8);
  EXPECT_GT(title.inside, 200) << "title text missing";
  // Zero is exact, so the demo may show nothing else within 8 steps of the title's colour.
  EXPECT_EQ(title.outside, 0) << "title colour outside the title's rect";

  // The button's face beside its label, and its label inside it.
  ASSERT_GT(ui.button.x1, ui.button.x0) << "no button";
  const int mid_y = (ui.button.y0 + ui.button.y1) / 2;
  // Both points keep to the edge, away from the label's glyphs: 12 pixels in from a side, and the
  // second one 8 pixels above the lower edge.
  ExpectColor(image->GetPixel(ui.button.x0 + 12, mid_y), ui.button_color, 3, "button face, left");
  ExpectColor(image->GetPixel(ui.button.x1 - 12, ui.button.y0 + 8), ui.button_color, 3, "button face, lower right");
  EXPECT_GT(CountColor(*image, ui.button, ui.button_label_color, 8).inside, 100) << "button label missing";
}

// A scene on the software renderer, stepped by hand. The splash emits only
// bursts so its particles count the button's clicks.
class DemoSceneClickTest : public ::testing::Test {
 protected:
  void Build(const DemoSceneConfig& c) {
    config = c;
    config.splash_rate = 0;
    backend = SoftwareRenderBackend::Create(kWidth, kHeight);
    ASSERT_NE(backend, nullptr);
    auto& render = loop.Service<RenderSystem>();
    render.set_screen_size(backend->size());
    // The backend has to be in place before the first frame is drawn, and that frame has to be
    // drawn before a click: it places the button's rect and gives RingShown() pixels to read.
    render.set_backend(backend.get());
    root = BuildDemoScene(config);
    splash = root->GetComponentInChildren<ParticleSystem>();
    ASSERT_NE(splash, nullptr);
    root->GetComponentInChildren<Button>()->onClick().Listen([this] { ++button_clicks; });
    loop.StepFrame(kFrame);
  }

  void Click(Vector2 pixel) {
    Input& input = loop.Service<Input>();
    // Press and release go into separate frames, so the input sees the pointer held for one frame
    // and then let go.
    input.QueuePointer(pixel, true);
    loop.StepFrame(kFrame);
    input.QueuePointer(pixel, false);
    loop.StepFrame(kFrame);
  }

  // Whether the selection ring shows at its place over the lifted bottle.
  bool RingShown() const {
    // The place follows config.start_selected, not the present state, so it stays the same pixel
    // while clicks raise and lower the bottle.
    const Vector2 p = ToPixel(config, Samples(config).back().world);
    return Near(backend->ReadPixel(static_cast<int>(p.x), static_cast<int>(p.y)), config.selection_color, 6);
  }

  LogCapture log;
  PlayerLoop loop;
  DemoSceneConfig config;
  std::unique_ptr<SoftwareRenderBackend> backend;
  GameObject* root = nullptr;
  ParticleSystem* splash = nullptr;
  int button_clicks = 0;
};

TEST_F(DemoSceneClickTest, ClicksOnTheBottleToggleItsSelection) {
  Build(DemoSceneConfig::LoadDefault());
  ASSERT_EQ(RingShown(), config.start_selected);
  const Vector2 bottle = ToPixel(config, config.bottle_position);
  // The same pixel is clicked twice although the bottle moves by the lift in between, so it has to
  // lie on the bottle in both positions.
  for (const bool expected : {!config.start_selected, config.start_selected}) {
    Click(bottle);
    EXPECT_EQ(RingShown(), expected);
  }
  EXPECT_EQ(button_clicks, 0);
}

struct RoutedClick {
  const char* name;
  Vector2 world;  // where the click lands, in world units from the bottle's centre
  bool reaches_button;
  bool reaches_bottle;
};

class DemoSceneRoutingTest : public DemoSceneClickTest, public ::testing::WithParamInterface<RoutedClick> {};

// The button is moved over the bottle's middle, so its lower part and its
// upper part lie outside the button.
TEST_P(DemoSceneRoutingTest, ClickReachesTheTopmostTarget) {
  DemoSceneConfig c = DemoSceneConfig::LoadDefault();
  // Starting selected makes a click on the bottle visible as the ring going away; hence the
  // negated check at the end.
  c.start_selected = true;
  const float lifted_y = c.bottle_position.y + c.selection_lift;
  // The button's x counts from the middle of the screen and its y from the lower edge. A bottle at
  // x 0 is at pixel 270, which gives a button x of 270 - 270 = 0.
  c.button_position = {ToPixel(c, {c.bottle_position.x, lifted_y}).x - kWidth / 2.0f, ToPixel(c, {0, lifted_y}).y};
  Build(c);
  const RoutedClick& click = GetParam();
  Click(ToPixel(config, Vector2{config.bottle_position.x, lifted_y} + click.world));
  EXPECT_EQ(button_clicks, click.reaches_button ? 1 : 0);
  EXPECT_EQ(splash->particleCount(), click.reaches_button ? config.splash_burst : 0);
  EXPECT_EQ(RingShown(), !click.reaches_bottle);
}

// Offsets are from the raised bottle's centre: at {0, 0} both targets overlap and the button alone
// may react, {0, 1.3} is above the button but on the bottle, {1.6, 0} is past the bottle's side
// but on the button.
INSTANTIATE_TEST_SUITE_P(Points, DemoSceneRoutingTest,
                         ::testing::Values(RoutedClick{"ButtonOverTheBottle", {0, 0}, true, false},
                                           RoutedClick{"BottleAboveTheButton", {0, 1.3f}, false, true},
                                           RoutedClick{"ButtonBesideTheBottle", {1.6f, 0}, true, false},
                                           RoutedClick{"Nothing", {2.5f, 2.5f}, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Restores the assets folder and forgets the demo's prefabs and style.
class DemoScenePrefabTest : public ::testing::Test {
 protected:
  DemoScenePrefabTest() : previous_assets_(Application::AssetsPath()) {}
  ~DemoScenePrefabTest() override {
    // The registry and the resource cache outlive `loop`, so what a test leaves there would reach
    // the next one.
    PrefabRegistry::Unregister(kDemoScenePrefab);
    Resources::UnloadAsset("Demo/ButtonStyle");
    Application::SetAssetsPath(previous_assets_);
  }

  std::filesystem::path previous_assets_;
  LogCapture log;
  PlayerLoop loop;
};

TEST_F(DemoScenePrefabTest, BuildsThePlayingSceneByKey) {
  RegisterDemoScenePrefab();
  auto handle = loop.Service<Addressables>().InstantiateAsync(std::string(kDemoScenePrefab));
  GameObject* root = handle.WaitForCompletion();
  ASSERT_NE(root, nullptr);
  EXPECT_NE(root->GetComponentInChildren<Camera>(), nullptr);
  EXPECT_NE(root->GetComponentInChildren<Canvas>(), nullptr);
  EXPECT_NE(root->GetComponentInChildren<Button>(), nullptr);
  const ParticleSystem* splash = root->GetComponentInChildren<ParticleSystem>();
  ASSERT_NE(splash, nullptr);
  EXPECT_TRUE(splash->isPlaying());
}

TEST_F(DemoScenePrefabTest, UnreadableConfigBuildsNothing) {
  Application::SetAssetsPath(std::filesystem::temp_directory_path() / "glimo-no-assets");
  RegisterDemoScenePrefab();
  auto handle = loop.Service<Addressables>().InstantiateAsync(std::string(kDemoScenePrefab));
  loop.StepFrames(2, kFrame);
  EXPECT_EQ(handle.Status(), AsyncOperationStatus::Failed);
  EXPECT_TRUE(log.Contains("demo_scene.json"));
  EXPECT_EQ(GameObject::FindFirstObjectByType<Camera>(true), nullptr);
}

TEST_F(DemoScenePrefabTest, MissingButtonStyleLeavesNothingBuilt) {
  // Read the config while the real assets folder is set; the cached style is then dropped, so that
  // the build has to look for it in the folder that lacks it.
  const DemoSceneConfig config = DemoSceneConfig::LoadDefault();
  Resources::UnloadAsset("Demo/ButtonStyle");
  Application::SetAssetsPath(std::filesystem::temp_directory_path() / "glimo-no-assets");
  EXPECT_THROW(BuildDemoScene(config), std::runtime_error);
  EXPECT_EQ(GameObject::FindFirstObjectByType<Canvas>(true), nullptr);
  EXPECT_EQ(GameObject::FindFirstObjectByType<Camera>(true), nullptr);
}

TEST(DemoSceneConfig, ReportsUnreadableAndMalformedFiles) {
  EXPECT_THROW(DemoSceneConfig::Load("/nonexistent/demo_scene.json"), std::runtime_error);
  const auto path = std::filesystem::temp_directory_path() / "glimo_bad_demo_scene.json";
  for (const char* text : {"{ not json", R"({"bottle": {"size": [0, 1]}})", R"({"camera": {"background": 7}})",
                           R"({"canvas": {"reference_resolution": [0, 960]}})", R"({"title": {"font_size": -4}})",
                           R"({"splash": {"burst": "many"}})"}) {
    // The temporary stream closes at the end of this statement, so Load() sees the full text;
    // opening the file again truncates the previous case.
    std::ofstream(path) << text;
    EXPECT_THROW(DemoSceneConfig::Load(path), std::runtime_error) << text;
  }
  std::ofstream(path) << R"({"liquid": {"fill": 0.25}, "title": {"text": "Hi"}})";
  const DemoSceneConfig partial = DemoSceneConfig::Load(path);
  EXPECT_FLOAT_EQ(partial.liquid_fill, 0.25f);
  EXPECT_EQ(partial.title_text, "Hi");
  EXPECT_EQ(partial.stream_color, DemoSceneConfig{}.stream_color);
  std::filesystem::remove(path);
}

}  // namespace
}  // namespace engine

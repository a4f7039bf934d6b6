#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime/math.h"

namespace engine {

class GameObject;
class Transform;

// Tunable values of the demo scene, read from "config/demo_scene.json".
struct DemoSceneConfig {
  // Texels left clear around painted shapes for their anti-aliased edge.
  static constexpr float kTextureBorder = 2;

  float camera_size = 4.8f;
  Color camera_background = Color::FromHex("#0B1E3F");
  Color background_bottom = Color::FromHex("#0B1E3F");
  Color background_top = Color::FromHex("#0F766E");
  Vector2 bottle_position{-1.2f, -0.6f};
  Vector2 bottle_size{1.4f, 3.6f};
  float bottle_corner_radius = 0.6f;
  float bottle_outline = 0.06f;
  Color glass = Color::FromHex("#FFFFFF14");
  Color glass_outline = Color::FromHex("#E0F2FEE6");
  float pixels_per_unit = 100;
  Color liquid_bottom = Color::FromHex("#E53935");
  Color liquid_top = Color::FromHex("#1E88E5");
  float liquid_fill = 0.7f;   // of the inside height
  float liquid_split = 0.5f;  // of the liquid height, where the top colour starts
  float liquid_inset = 0.14f;
  Color selection_color = Color::FromHex("#FDE68A");
  float selection_lift = 0.3f;
  float selection_ring_width = 0.1f;
  float selection_ring_margin = 0.1f;
  bool start_selected = true;
  std::vector<Vector3> stream_points{{-1.2f, 1.3f, 0}, {-1.2f, 2.4f, 0}, {0.2f, 2.9f, 0}, {1.4f, 1.6f, 0}};
  float stream_width = 0.14f;
  Color stream_color = Color::FromHex("#00ACC1");
  // The screen canvas: canvas units are pixels of this screen, scaled to fit.
  Vector2 canvas_reference{540, 960};
  // The title label, anchored at the top centre of the canvas.
  std::string title_text = "Glimo";
  Color title_color = Color::FromHex("#F472B6");
  float title_font_size = 64;
  Vector2 title_position{0, -100};
  Vector2 title_size{480, 110};
  // The "Demo/Button" prefab, anchored at the bottom centre of the canvas.
  Vector2 button_position{0, 130};
  // The splash where the pour stream ends; a button click bursts it.
  Vector2 splash_position{1.4f, 1.6f};
  Color splash_color = Color::FromHex("#A5F3FC");
  float splash_rate = 24;
  float splash_lifetime = 0.7f;
  float splash_speed = 0.8f;
  float splash_size = 0.09f;
  int splash_burst = 30;

  // Missing keys keep their defaults; throws std::runtime_error when the
  // file cannot be read or is not valid JSON.
  static DemoSceneConfig Load(const std::filesystem::path& path);
  // The shipped file under the assets folder.
  static DemoSceneConfig LoadDefault();
};

// Builds the demo scene in the current loop under `parent` (the active
// scene's root when null): a camera, a gradient background, a glass bottle
// (sprite, "Bottle" layer) holding a two-colour liquid (a mesh drawn by the
// custom "Demo/LayeredLiquid" shader), a pour stream (a line) splashing
// particles, a selection ring on the "Selection" layer, and a screen canvas
// with a title label and the "Demo/Button" prefab (registered here when it
// is not yet). Pointer clicks go through the event system: on the bottle's
// collider they toggle its selection (lifted, ring shown), on the button
// they burst the splash. Returns the root. Throws std::runtime_error, with
// nothing left built, when the button cannot be built.
GameObject* BuildDemoScene(const DemoSceneConfig& config, Transform* parent = nullptr);

// The demo scene as a prefab: builds it with the shipped configuration, read
// on the first build. A configuration that cannot be read is logged and
// builds nothing.
inline constexpr std::string_view kDemoScenePrefab = "Demo/Scene";
// Registers it under kDemoScenePrefab (label "Demo").
void RegisterDemoScenePrefab();

}  // namespace engine

#pragma once

#include <filesystem>
#include <vector>

#include "engine/runtime/math.h"

namespace engine {

class GameObject;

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

  // Missing keys keep their defaults; throws std::runtime_error when the
  // file cannot be read or is not valid JSON.
  static DemoSceneConfig Load(const std::filesystem::path& path);
  // The shipped file under the assets folder.
  static DemoSceneConfig LoadDefault();
};

// Builds the demo scene in the current loop: a camera, a gradient
// background, a glass bottle (sprite, "Bottle" layer) holding a two-colour
// liquid (a mesh drawn by the custom "Demo/LayeredLiquid" shader), a pour
// stream (a line) and a selection ring on the "Selection" layer. Clicking the
// bottle toggles its selection (lifted, ring shown). Returns the root.
GameObject* BuildDemoScene(const DemoSceneConfig& config);

}  // namespace engine

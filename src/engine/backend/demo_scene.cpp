#include "engine/backend/demo_scene.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shader.h"
#include "engine/render/shape_painter.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture_2d.h"
#include "engine/runtime/application.h"
#include "engine/runtime/game_object.h"
#include "engine/runtime/transform.h"

namespace engine {
namespace {

using nlohmann::json;

constexpr std::string_view kLiquidShader = "Demo/LayeredLiquid";

Color ReadColor(const json& node, const char* key, Color fallback) {
  return node.contains(key) ? Color::FromHex(node.at(key).get<std::string>().c_str()) : fallback;
}
float ReadFloat(const json& node, const char* key, float fallback) { return node.value(key, fallback); }
Vector2 ReadVector2(const json& node, const char* key, Vector2 fallback) {
  if (!node.contains(key)) return fallback;
  const auto& v = node.at(key);
  return {v.at(0).get<float>(), v.at(1).get<float>()};
}

// Two bands split across the mesh's height at "_Split" (0..1): "_BottomColor"
// below, "_TopColor" above. Stands in for the layered liquid of the bottles.
void LayeredLiquidShader(const ShaderInput& input, ShaderOutput& out) {
  static const int bottom_id = Shader::PropertyToID("_BottomColor");
  static const int top_id = Shader::PropertyToID("_TopColor");
  static const int split_id = Shader::PropertyToID("_Split");
  const Bounds b = input.mesh.bounds();
  const Vector3 lo = b.min(), hi = b.max();
  const float split = Lerp(lo.y, hi.y, Clamp01(input.GetFloat(split_id)));
  out.Begin(nullptr);
  auto band = [&](float y0, float y1, Color color) {
    const Color32 c = Color32::From(color);
    const auto a = out.AddVertex({lo.x, y0, 0}, {0, 0}, c);
    const auto b2 = out.AddVertex({hi.x, y0, 0}, {1, 0}, c);
    const auto c2 = out.AddVertex({hi.x, y1, 0}, {1, 1}, c);
    const auto d = out.AddVertex({lo.x, y1, 0}, {0, 1}, c);
    out.AddTriangle(a, b2, c2);
    out.AddTriangle(a, c2, d);
  };
  band(lo.y, split, input.GetColor(bottom_id));
  band(split, hi.y, input.GetColor(top_id));
}

std::shared_ptr<Mesh> Quad(Vector2 min, Vector2 max) {
  auto mesh = std::make_shared<Mesh>();
  mesh->set_vertices({{min.x, min.y, 0}, {max.x, min.y, 0}, {max.x, max.y, 0}, {min.x, max.y, 0}});
  mesh->set_uv({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
  mesh->set_triangles({0, 1, 2, 0, 2, 3});
  return mesh;
}

SpriteRenderer& AddSprite(GameObject& object, std::shared_ptr<Texture2D> texture, float ppu, const char* layer,
                          int order) {
  auto& renderer = object.AddComponent<SpriteRenderer>();
  renderer.set_sprite(Sprite::Create(std::move(texture), ppu));
  renderer.set_sortingLayerName(layer);
  renderer.set_sortingOrder(order);
  return renderer;
}

// The texture less a border for the anti-aliased edge.
Rect Inside(const Texture2D& texture) {
  constexpr float kBorder = DemoSceneConfig::kTextureBorder;
  return {kBorder, kBorder, static_cast<float>(texture.width()) - 2 * kBorder,
          static_cast<float>(texture.height()) - 2 * kBorder};
}

std::shared_ptr<Texture2D> GlassTexture(const DemoSceneConfig& c) {
  const float ppu = c.pixels_per_unit;
  auto texture = Texture2D::Create(static_cast<int>(c.bottle_size.x * ppu), static_cast<int>(c.bottle_size.y * ppu));
  const Rect body = Inside(*texture);
  shape_painter::RoundedRect(*texture, body, c.bottle_corner_radius * ppu, c.glass, c.bottle_outline * ppu,
                             c.glass_outline);
  // The highlight streak on the left.
  const float inset = c.bottle_outline * ppu * 2.5f;
  shape_painter::RoundedRect(*texture, {inset, body.height * 0.3f, body.width * 0.08f, body.height * 0.5f},
                             body.width * 0.04f, Color::White().WithAlpha(0.35f));
  texture->Apply();
  return texture;
}

std::shared_ptr<Texture2D> RingTexture(const DemoSceneConfig& c, Vector2 size) {
  const float ppu = c.pixels_per_unit;
  auto texture = Texture2D::Create(static_cast<int>(size.x * ppu), static_cast<int>(size.y * ppu));
  const Rect ring = Inside(*texture);
  shape_painter::RoundedRect(*texture, ring, (c.bottle_corner_radius + c.selection_ring_margin) * ppu, Color::Clear(),
                             c.selection_ring_width * ppu, c.selection_color);
  texture->Apply();
  return texture;
}

std::shared_ptr<Texture2D> BackgroundTexture(const DemoSceneConfig& c) {
  auto texture = Texture2D::Create(4, 256);
  shape_painter::VerticalGradient(*texture, c.background_bottom, c.background_top);
  texture->Apply();
  return texture;
}

// Toggles the bottle's selection when the pointer goes down on its glass.
class DemoBottleSelection : public ComponentBase<DemoBottleSelection> {
 public:
  DemoBottleSelection(ObjectRef<SpriteRenderer> glass, ObjectRef<GameObject> ring, float lift)
      : glass_(std::move(glass)), ring_(std::move(ring)), lift_(lift) {}

  void SetSelected(bool selected) {
    if (!glass_ || !ring_) return;
    Transform& bottle = transform();
    Vector3 p = bottle.localPosition();
    if (selected != selected_) p.y += selected ? lift_ : -lift_;
    bottle.set_localPosition(p);
    ring_->transform().set_position(bottle.position());
    ring_->SetActive(selected);
    selected_ = selected;
  }

  void Update() override {
    const Input& input = Input::Get();
    const Camera* camera = Camera::main();
    if (!input.pointer_down() || camera == nullptr || !glass_) return;
    const Vector2 pointer = input.pointer_position();
    const Vector3 world = camera->ScreenToWorldPoint({pointer.x, pointer.y, 0});
    const Bounds box = glass_->bounds();
    if (world.x >= box.min().x && world.x <= box.max().x && world.y >= box.min().y && world.y <= box.max().y)
      SetSelected(!selected_);
  }

  void RemapReferences(const CloneMap& map) override {
    glass_ = map(glass_);
    ring_ = map(ring_);
  }

 private:
  ObjectRef<SpriteRenderer> glass_;
  ObjectRef<GameObject> ring_;
  float lift_;
  bool selected_ = false;
};

}  // namespace

DemoSceneConfig DemoSceneConfig::Load(const std::filesystem::path& path) {
  std::ifstream file(path);
  if (!file) throw std::runtime_error("cannot read " + path.string());
  json root;
  try {
    root = json::parse(file);
    DemoSceneConfig c;
    const json empty = json::object();
    auto section = [&](const char* key) -> const json& { return root.contains(key) ? root.at(key) : empty; };
    const json& camera = section("camera");
    c.camera_size = ReadFloat(camera, "orthographic_size", c.camera_size);
    c.camera_background = ReadColor(camera, "background", c.camera_background);
    const json& background = section("background");
    c.background_bottom = ReadColor(background, "bottom", c.background_bottom);
    c.background_top = ReadColor(background, "top", c.background_top);
    const json& bottle = section("bottle");
    c.bottle_position = ReadVector2(bottle, "position", c.bottle_position);
    c.bottle_size = ReadVector2(bottle, "size", c.bottle_size);
    c.bottle_corner_radius = ReadFloat(bottle, "corner_radius", c.bottle_corner_radius);
    c.bottle_outline = ReadFloat(bottle, "outline", c.bottle_outline);
    c.glass = ReadColor(bottle, "glass", c.glass);
    c.glass_outline = ReadColor(bottle, "outline_color", c.glass_outline);
    c.pixels_per_unit = ReadFloat(bottle, "pixels_per_unit", c.pixels_per_unit);
    const json& liquid = section("liquid");
    c.liquid_bottom = ReadColor(liquid, "bottom", c.liquid_bottom);
    c.liquid_top = ReadColor(liquid, "top", c.liquid_top);
    c.liquid_fill = ReadFloat(liquid, "fill", c.liquid_fill);
    c.liquid_split = ReadFloat(liquid, "split", c.liquid_split);
    c.liquid_inset = ReadFloat(liquid, "inset", c.liquid_inset);
    const json& selection = section("selection");
    c.selection_color = ReadColor(selection, "color", c.selection_color);
    c.selection_lift = ReadFloat(selection, "lift", c.selection_lift);
    c.selection_ring_width = ReadFloat(selection, "ring_width", c.selection_ring_width);
    c.selection_ring_margin = ReadFloat(selection, "ring_margin", c.selection_ring_margin);
    c.start_selected = selection.value("selected", c.start_selected);
    const json& stream = section("stream");
    if (stream.contains("points")) {
      c.stream_points.clear();
      for (const auto& p : stream.at("points")) c.stream_points.push_back({p.at(0).get<float>(), p.at(1).get<float>(), 0});
    }
    c.stream_width = ReadFloat(stream, "width", c.stream_width);
    c.stream_color = ReadColor(stream, "color", c.stream_color);
    if (c.pixels_per_unit <= 0 || c.bottle_size.x <= 0 || c.bottle_size.y <= 0 || c.camera_size <= 0)
      throw std::runtime_error("sizes must be positive");
    return c;
  } catch (const json::exception& error) {
    throw std::runtime_error(path.string() + ": " + error.what());
  } catch (const std::runtime_error& error) {
    throw std::runtime_error(path.string() + ": " + error.what());
  }
}

DemoSceneConfig DemoSceneConfig::LoadDefault() { return Load(Application::AssetsPath() / "config" / "demo_scene.json"); }

GameObject* BuildDemoScene(const DemoSceneConfig& c) {
  if (Shader::Find(kLiquidShader) == nullptr) Shader::Register(std::string(kLiquidShader), LayeredLiquidShader);

  GameObject* root = GameObject::Create("Demo");
  GameObject* camera_object = GameObject::Create("Main Camera", &root->transform());
  camera_object->transform().set_position({0, 0, -10});
  auto& camera = camera_object->AddComponent<Camera>();
  camera.set_orthographicSize(c.camera_size);
  camera.set_backgroundColor(c.camera_background);

  // The gradient fills the view at any aspect up to 9:16 and wider.
  GameObject* background = GameObject::Create("Background", &root->transform());
  auto background_texture = BackgroundTexture(c);
  AddSprite(*background, background_texture, 1.0f, "Default", -100);
  const float view_height = 2 * c.camera_size;
  background->transform().set_localScale({view_height * 2 / 4.0f, view_height / 256.0f, 1});

  GameObject* bottle = GameObject::Create("Bottle", &root->transform());
  bottle->transform().set_position({c.bottle_position.x, c.bottle_position.y, 0});
  auto& group = bottle->AddComponent<SortingGroup>();
  group.set_sortingLayerName("Bottle");

  GameObject* liquid = GameObject::Create("Liquid", &bottle->transform());
  const Vector2 half = c.bottle_size * 0.5f;
  // The liquid starts above the rounded bottom so its corners stay inside.
  const float bottom = -half.y + std::max(c.liquid_inset, c.bottle_corner_radius * 0.45f);
  const float inner_height = half.y - c.liquid_inset - bottom;
  liquid->AddComponent<MeshFilter>().set_sharedMesh(
      Quad({-half.x + c.liquid_inset, bottom}, {half.x - c.liquid_inset, bottom + inner_height * c.liquid_fill}));
  auto& liquid_renderer = liquid->AddComponent<MeshRenderer>();
  liquid_renderer.set_sharedMaterial(std::make_shared<Material>(std::string(kLiquidShader)));
  liquid_renderer.set_sortingLayerName("Bottle");
  MaterialPropertyBlock block;
  block.SetColor(Shader::PropertyToID("_BottomColor"), c.liquid_bottom);
  block.SetColor(Shader::PropertyToID("_TopColor"), c.liquid_top);
  block.SetFloat(Shader::PropertyToID("_Split"), c.liquid_split);
  liquid_renderer.SetPropertyBlock(block);

  GameObject* glass = GameObject::Create("Glass", &bottle->transform());
  auto& glass_renderer = AddSprite(*glass, GlassTexture(c), c.pixels_per_unit, "Bottle", 1);

  GameObject* stream = GameObject::Create("Pour Stream", &root->transform());
  auto& line = stream->AddComponent<LineRenderer>();
  line.SetPositions(c.stream_points);
  line.set_width(c.stream_width);
  line.set_color(c.stream_color);
  line.set_sortingLayerName("Bottle");
  line.set_sortingOrder(5);

  // Drawn above the bottle although its order is lower: its layer is later.
  GameObject* ring = GameObject::Create("Selection Ring", &root->transform());
  const float grow = 2 * (c.selection_ring_margin + c.selection_ring_width);
  AddSprite(*ring, RingTexture(c, {c.bottle_size.x + grow, c.bottle_size.y + grow}), c.pixels_per_unit, "Selection",
            -10);
  ring->SetActive(false);

  auto& selection = bottle->AddComponent<DemoBottleSelection>(ObjectRef<SpriteRenderer>(&glass_renderer),
                                                              ObjectRef<GameObject>(ring), c.selection_lift);
  selection.SetSelected(c.start_selected);
  return root;
}

}  // namespace engine

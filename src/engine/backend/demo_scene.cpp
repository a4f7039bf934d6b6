/*
 * Builds a small scene in code from a JSON config: a bottle of two-coloured liquid that a click
 * selects, a pour stream, a particle splash, and a canvas with a title and a button. Load fills a
 * config, keeping the default for what the JSON leaves out, and BuildDemoScene turns it into
 * objects under one root, painting the glass, ring, background and splash textures as it goes. The
 * button's click emits a splash burst; a click on the bottle toggles its lift and ring.
 * RegisterDemoScenePrefab wraps both steps as a prefab that loads the config when first built and
 * reports a failure as a logged error and null.
 */
#include "engine/backend/demo_scene.h"

#include <algorithm>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/animation/particle_system.h"
#include "engine/assets/prefab.h"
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
#include "engine/runtime/log.h"
#include "engine/runtime/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/collider_2d.h"
#include "engine/ui/demo_button_prefab.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/physics_2d_raycaster.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_label.h"

namespace engine {
namespace {

using nlohmann::json;

// The shader's registration, its lookup and the liquid's material share this name, so they must
// change together.
constexpr std::string_view kLiquidShader = "Demo/LayeredLiquid";

// A missing key gives the fallback, but a value that is not a string throws a json exception,
// which Load reports with the file's path.
Color ReadColor(const json& node, const char* key, Color fallback) {
  return node.contains(key) ? Color::FromHex(node.at(key).get<std::string>().c_str()) : fallback;
}
float ReadFloat(const json& node, const char* key, float fallback) { return node.value(key, fallback); }
// Expects an array of at least two numbers; a shorter one throws from at(), and further elements
// are ignored.
Vector2 ReadVector2(const json& node, const char* key, Vector2 fallback) {
  if (!node.contains(key)) return fallback;
  const auto& v = node.at(key);
  return {v.at(0).get<float>(), v.at(1).get<float>()};
}

// Two bands split across the mesh's height at "_Split" (0..1): "_BottomColor"
// below, "_TopColor" above. Stands in for the layered liquid of the bottles.
void LayeredLiquidShader(const ShaderInput& input, ShaderOutput& out) {
  // The ids are looked up on the first call only, as the function-local statics keep them for
  // later draws.
  static const int bottom_id = Shader::PropertyToID("_BottomColor");
  static const int top_id = Shader::PropertyToID("_TopColor");
  static const int split_id = Shader::PropertyToID("_Split");
  const Bounds b = input.mesh.bounds();
  const Vector3 lo = b.min(), hi = b.max();
  // The split is a fraction of the mesh's own height: bounds from -1 to 1 with a split of 0.75 put
  // the border at y = 0.5. The clamp keeps the border inside the bounds, so neither band turns
  // upside down or reaches past the mesh.
  const float split = Lerp(lo.y, hi.y, Clamp01(input.GetFloat(split_id)));
  out.Begin(nullptr);
  // Adds one rectangle as two triangles that share the diagonal from a to c2. Its width comes from
  // the mesh's bounds, so the mesh's actual outline plays no part in what is drawn.
  auto band = [&](float y0, float y1, Color color) {
    const Color32 c = Color32::From(color);
    const auto a = out.AddVertex({lo.x, y0, 0}, {0, 0}, c);
    const auto b2 = out.AddVertex({hi.x, y0, 0}, {1, 0}, c);
    const auto c2 = out.AddVertex({hi.x, y1, 0}, {1, 1}, c);
    const auto d = out.AddVertex({lo.x, y1, 0}, {0, 1}, c);
    out.AddTriangle(a, b2, c2);
    out.AddTriangle(a, c2, d);
  };
  // Both bands meet at the same y, so there is no gap between them. A split of 0 or 1 leaves one
  // band with no height and shows the other colour alone.
  band(lo.y, split, input.GetColor(bottom_id));
  band(split, hi.y, input.GetColor(top_id));
}

// Corners run from min along the bottom edge, then back along the top; the two triangles share the
// diagonal between corners 0 and 2.
std::shared_ptr<Mesh> Quad(Vector2 min, Vector2 max) {
  auto mesh = std::make_shared<Mesh>();
  mesh->set_vertices({{min.x, min.y, 0}, {max.x, min.y, 0}, {max.x, max.y, 0}, {min.x, max.y, 0}});
  mesh->set_uv({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
  mesh->set_triangles({0, 1, 2, 0, 2, 3});
  return mesh;
}

// `ppu` is the number of texture pixels to a world unit. For the sprite to come out at its
// configured size, it must be the value the texture was sized with.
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
  // The border is taken off on both sides, hence twice from the width and the height.
  constexpr float kBorder = DemoSceneConfig::kTextureBorder;
  return {kBorder, kBorder, static_cast<float>(texture.width()) - 2 * kBorder,
          static_cast<float>(texture.height()) - 2 * kBorder};
}

// The texture is the bottle's size in world units times the pixels per unit, cut to whole pixels.
// Radius and outline are scaled by the same factor, so the configured shape holds at any
// resolution.
std::shared_ptr<Texture2D> GlassTexture(const DemoSceneConfig& c) {
  const float ppu = c.pixels_per_unit;
  auto texture = Texture2D::Create(static_cast<int>(c.bottle_size.x * ppu), static_cast<int>(c.bottle_size.y * ppu));
  const Rect body = Inside(*texture);
  shape_painter::RoundedRect(*texture, body, c.bottle_corner_radius * ppu, c.glass, c.bottle_outline * ppu,
                             c.glass_outline);
  // The highlight streak on the left.
  const float inset = c.bottle_outline * ppu * 2.5f;
  // The corner radius is half the streak's width, which rounds its ends fully. For a body of 200
  // by 400 pixels the streak is 16 wide and 200 tall, starts at y = 120 and has a radius of 8.
  shape_painter::RoundedRect(*texture, {inset, body.height * 0.3f, body.width * 0.08f, body.height * 0.5f},
                             body.width * 0.04f, Color::White().WithAlpha(0.35f));
  texture->Apply();
  return texture;
}

// `size` is the ring's outer size in world units, already grown by the caller. The corner radius
// grows with the margin so that the ring's corners follow the bottle's, and the clear fill leaves
// the bottle visible through the middle.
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
  // BuildDemoScene divides by this 4 and 256 when it scales the background, so a new texture size
  // has to be changed there too.
  auto texture = Texture2D::Create(4, 256);
  shape_painter::VerticalGradient(*texture, c.background_bottom, c.background_top);
  texture->Apply();
  return texture;
}

std::shared_ptr<Texture2D> SplashTexture() {
  auto texture = Texture2D::Create(16, 16);
  // A radius of 7 around the centre of 16 pixels leaves one pixel free on each side for the soft
  // edge.
  shape_painter::Circle(*texture, {8, 8}, 7, Color::White());
  texture->Apply();
  return texture;
}

// Toggles the bottle's selection when a click lands on its collider.
class DemoBottleSelection : public ComponentBase<DemoBottleSelection>, public IPointerClickHandler {
 public:
  // The ring is a separate object, not a child of the bottle, so SetSelected has to move it along.
  // `lift` is in the bottle's local units.
  DemoBottleSelection(ObjectRef<GameObject> ring, float lift) : ring_(std::move(ring)), lift_(lift) {}

  // Can be called again with the same value: the bottle moves only when the state changes, so the
  // lift does not add up, while the ring is placed and shown or hidden on each call.
  void SetSelected(bool selected) {
    if (!ring_) return;
    Transform& bottle = transform();
    Vector3 p = bottle.localPosition();
    // With a lift of 0.3, a bottle at y = 1 goes to 1.3 when selected and back to 1 when
    // deselected. The step is relative, so a bottle moved in between keeps its new place.
    if (selected != selected_) p.y += selected ? lift_ : -lift_;
    bottle.set_localPosition(p);
    // Comes after the bottle's move, so that the ring lands on the lifted position.
    ring_->transform().set_position(bottle.position());
    ring_->SetActive(selected);
    selected_ = selected;
  }

  void OnPointerClick(PointerEventData&) override { SetSelected(!selected_); }

  // A clone's copied reference still names the ring of the scene it was cloned from; the map swaps
  // in the clone's own, or a click on the clone would move the wrong ring.
  void RemapReferences(const CloneMap& map) override { ring_ = map(ring_); }

 private:
  ObjectRef<GameObject> ring_;
  float lift_;
  // Starts out matching a bottle that is not lifted and a hidden ring, the state BuildDemoScene
  // sets up before its first SetSelected.
  bool selected_ = false;
};

// Pins both anchors of a rect to one point of its parent's rect.
void Anchor(RectTransform& rect, Vector2 anchor, Vector2 position) {
  // With both anchors on one point the rect does not stretch with its parent, and `position` is an
  // offset from that point.
  rect.set_anchorMin(anchor);
  rect.set_anchorMax(anchor);
  rect.set_anchoredPosition(position);
}

// An overlay canvas scaled from the reference resolution, taking clicks.
RectTransform& BuildCanvas(const DemoSceneConfig& c, Transform& parent) {
  GameObject* object = GameObject::Create("Canvas", &parent);
  auto& rect = object->AddComponent<RectTransform>();
  auto& canvas = object->AddComponent<Canvas>();
  canvas.set_renderMode(Canvas::RenderMode::ScreenSpaceOverlay);
  canvas.set_sortingLayerName("UI");
  auto& scaler = object->AddComponent<CanvasScaler>();
  scaler.set_uiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler.set_referenceResolution(c.canvas_reference);
  object->AddComponent<GraphicRaycaster>();
  // The title and the button are built as children of this rect, so their anchors are measured
  // against the canvas.
  return rect;
}

void BuildTitle(const DemoSceneConfig& c, RectTransform& canvas) {
  GameObject* object = GameObject::Create("Title", &canvas);
  auto& rect = object->AddComponent<RectTransform>();
  rect.set_sizeDelta(c.title_size);
  Anchor(rect, {0.5f, 1}, c.title_position);
  auto& label = object->AddComponent<TextLabel>();
  label.set_text(c.title_text);
  label.set_color(c.title_color);
  label.set_fontSize(c.title_font_size);
  label.set_fontStyle(FontStyle::Bold);
  label.set_alignment(TextAnchor::MiddleCenter);
  // The title is only for show and must not catch clicks.
  label.set_raycastTarget(false);
}

// Null when the prefab built nothing (it has logged why).
GameObject* BuildButton(const DemoSceneConfig& c, RectTransform& canvas) {
  // Registers the prefab only when the name is not taken yet. The next line uses the lookup
  // without a check, so the registration has to be under this same name.
  if (!PrefabRegistry::Find(kDemoButtonPrefab)) RegisterDemoButtonPrefab();
  GameObject* button = PrefabRegistry::Find(kDemoButtonPrefab)->Instantiate(&canvas);
  if (button == nullptr) return nullptr;
  if (auto* rect = button->GetComponent<RectTransform>()) Anchor(*rect, {0.5f, 0}, c.button_position);
  return button;
}

ParticleSystem& BuildSplash(const DemoSceneConfig& c, Transform& parent) {
  GameObject* object = GameObject::Create("Splash", &parent);
  object->transform().set_position({c.splash_position.x, c.splash_position.y, 0});
  auto& splash = object->AddComponent<ParticleSystem>();
  splash.set_sortingLayerName("Bottle");
  // One above the pour stream's order in the same layer, so the drops are drawn over the stream.
  splash.set_sortingOrder(6);
  splash.set_texture(SplashTexture());
  splash.set_startColor(c.splash_color);
  splash.set_startLifetime(c.splash_lifetime);
  splash.set_startSpeed(c.splash_speed);
  splash.set_startSize(c.splash_size);
  splash.set_emissionRate(c.splash_rate);
  // A fixed seed, set before Play, makes the random values start from the same point in each built
  // scene.
  splash.SetRandomSeed(7);
  splash.Play();
  return splash;
}

}  // namespace

// Starts from the config's default values and overwrites those the file names. Failures to open,
// to parse or to pass the size check all leave as std::runtime_error with the path in the text, so
// a caller needs to catch only that type.
DemoSceneConfig DemoSceneConfig::Load(const std::filesystem::path& path) {
  std::ifstream file(path);
  // Thrown outside the try block, so the path already in this message is not put in front of it
  // again.
  if (!file) throw std::runtime_error("cannot read " + path.string());
  json root;
  try {
    root = json::parse(file);
    DemoSceneConfig c;
    const json empty = json::object();
    // A missing section reads as an empty object, so its values keep their defaults. The
    // references returned point into `root` or `empty`, both of which outlive their use here.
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
      // The file's points replace the default ones instead of following them; an empty list
      // therefore leaves a stream without points.
      c.stream_points.clear();
      for (const auto& p : stream.at("points")) c.stream_points.push_back({p.at(0).get<float>(), p.at(1).get<float>(), 0});
    }
    c.stream_width = ReadFloat(stream, "width", c.stream_width);
    c.stream_color = ReadColor(stream, "color", c.stream_color);
    c.canvas_reference = ReadVector2(section("canvas"), "reference_resolution", c.canvas_reference);
    const json& title = section("title");
    c.title_text = title.value("text", c.title_text);
    c.title_color = ReadColor(title, "color", c.title_color);
    c.title_font_size = ReadFloat(title, "font_size", c.title_font_size);
    c.title_position = ReadVector2(title, "position", c.title_position);
    c.title_size = ReadVector2(title, "size", c.title_size);
    c.button_position = ReadVector2(section("button"), "position", c.button_position);
    const json& splash = section("splash");
    c.splash_position = ReadVector2(splash, "position", c.splash_position);
    c.splash_color = ReadColor(splash, "color", c.splash_color);
    c.splash_rate = ReadFloat(splash, "rate", c.splash_rate);
    c.splash_lifetime = ReadFloat(splash, "lifetime", c.splash_lifetime);
    c.splash_speed = ReadFloat(splash, "speed", c.splash_speed);
    c.splash_size = ReadFloat(splash, "size", c.splash_size);
    c.splash_burst = splash.value("burst", c.splash_burst);
    // These values size the textures, the view and the text, where zero or less makes no sense.
    // Other values, such as the fill or the lift, are taken as they come.
    if (c.pixels_per_unit <= 0 || c.bottle_size.x <= 0 || c.bottle_size.y <= 0 || c.camera_size <= 0 ||
        c.canvas_reference.x <= 0 || c.canvas_reference.y <= 0 || c.title_font_size <= 0)
      throw std::runtime_error("sizes must be positive");
    return c;
  } catch (const json::exception& error) {
    // json::exception does not derive from std::runtime_error, so it needs a handler of its own to
    // leave as the same type as the size error.
    throw std::runtime_error(path.string() + ": " + error.what());
  } catch (const std::runtime_error& error) {
    throw std::runtime_error(path.string() + ": " + error.what());
  }
}

DemoSceneConfig DemoSceneConfig::LoadDefault() { return Load(Application::AssetsPath() / "config" / "demo_scene.json"); }

// Returns the scene's root, or throws std::runtime_error when the button cannot be built. The
// config is read only during the call; what the click handler needs later is copied into it.
GameObject* BuildDemoScene(const DemoSceneConfig& c, Transform* parent) {
  // Registered by the first scene built and reused by later ones. It comes before the liquid's
  // material, which refers to the shader by name.
  if (Shader::Find(kLiquidShader) == nullptr) Shader::Register(std::string(kLiquidShader), LayeredLiquidShader);

  GameObject* root = GameObject::Create("Demo", parent);
  // First: the one part that can fail.
  RectTransform& canvas = BuildCanvas(c, root->transform());
  GameObject* button = BuildButton(c, canvas);
  if (button == nullptr) {
    // What has been built so far hangs under the root, so destroying the root leaves no partial
    // scene behind the exception.
    Object::DestroyImmediate(root);
    throw std::runtime_error("the demo scene's button could not be built");
  }
  BuildTitle(c, canvas);

  GameObject* camera_object = GameObject::Create("Main Camera", &root->transform());
  camera_object->transform().set_position({0, 0, -10});
  auto& camera = camera_object->AddComponent<Camera>();
  camera.set_orthographicSize(c.camera_size);
  camera.set_backgroundColor(c.camera_background);
  camera_object->AddComponent<Physics2DRaycaster>();

  // The gradient fills the view at any aspect up to 9:16 and wider.
  GameObject* background = GameObject::Create("Background", &root->transform());
  auto background_texture = BackgroundTexture(c);
  AddSprite(*background, background_texture, 1.0f, "Default", -100);
  // The orthographic size is half the view's height.
  const float view_height = 2 * c.camera_size;
  // At 1 pixel per unit the texture is 4 by 256 units. A camera size of 5 gives a view 10 high, so
  // the scales are 5 and 10 / 256 and the background becomes 20 by 10, wide enough for views up to
  // 2:1.
  background->transform().set_localScale({view_height * 2 / 4.0f, view_height / 256.0f, 1});

  GameObject* bottle = GameObject::Create("Bottle", &root->transform());
  bottle->transform().set_position({c.bottle_position.x, c.bottle_position.y, 0});
  // The group sorts the liquid and the glass together as one bottle, so their own orders matter
  // only between the two of them.
  auto& group = bottle->AddComponent<SortingGroup>();
  group.set_sortingLayerName("Bottle");

  GameObject* liquid = GameObject::Create("Liquid", &bottle->transform());
  const Vector2 half = c.bottle_size * 0.5f;
  // The liquid starts above the rounded bottom so its corners stay inside.
  const float bottom = -half.y + std::max(c.liquid_inset, c.bottle_corner_radius * 0.45f);
  // The fill is a share of this height, not of the bottle's. With a half height of 2, an inset of
  // 0.1 and a corner radius of 0.5, the bottom is at -1.775 and the inner height is 3.675; a fill
  // of 0.8 then makes liquid 2.94 high.
  const float inner_height = half.y - c.liquid_inset - bottom;
  liquid->AddComponent<MeshFilter>().set_sharedMesh(
      Quad({-half.x + c.liquid_inset, bottom}, {half.x - c.liquid_inset, bottom + inner_height * c.liquid_fill}));
  auto& liquid_renderer = liquid->AddComponent<MeshRenderer>();
  liquid_renderer.set_sharedMaterial(std::make_shared<Material>(std::string(kLiquidShader)));
  liquid_renderer.set_sortingLayerName("Bottle");
  // The colours and the split go to this renderer through a property block, which leaves the
  // material itself unchanged. The names must be those LayeredLiquidShader reads.
  MaterialPropertyBlock block;
  block.SetColor(Shader::PropertyToID("_BottomColor"), c.liquid_bottom);
  block.SetColor(Shader::PropertyToID("_TopColor"), c.liquid_top);
  block.SetFloat(Shader::PropertyToID("_Split"), c.liquid_split);
  liquid_renderer.SetPropertyBlock(block);

  GameObject* glass = GameObject::Create("Glass", &bottle->transform());
  AddSprite(*glass, GlassTexture(c), c.pixels_per_unit, "Bottle", 1);
  // The collider sits on the glass while the click handler is on its parent, the bottle, so
  // selection depends on a click being passed up from the object it hit.
  glass->AddComponent<BoxCollider2D>().set_size(c.bottle_size);

  GameObject* stream = GameObject::Create("Pour Stream", &root->transform());
  auto& line = stream->AddComponent<LineRenderer>();
  line.SetPositions(c.stream_points);
  line.set_width(c.stream_width);
  line.set_color(c.stream_color);
  line.set_sortingLayerName("Bottle");
  line.set_sortingOrder(5);

  auto& splash = BuildSplash(c, root->transform());
  // The handler keeps an ObjectRef and tests it on each click, since the splash may be gone while
  // the button remains. The prefab must carry a Button, as the result is used without a check.
  button->GetComponent<Button>()->onClick().Listen(
      [splash = ObjectRef<ParticleSystem>(&splash), count = c.splash_burst] {
        if (splash) splash->Emit(count);
      });

  // Drawn above the bottle although its order is lower: its layer is later.
  GameObject* ring = GameObject::Create("Selection Ring", &root->transform());
  // Margin and ring width count on both sides: a bottle 1 wide with a margin of 0.1 and a ring of
  // 0.05 needs a texture 1.3 wide.
  const float grow = 2 * (c.selection_ring_margin + c.selection_ring_width);
  AddSprite(*ring, RingTexture(c, {c.bottle_size.x + grow, c.bottle_size.y + grow}), c.pixels_per_unit, "Selection",
            -10);
  ring->SetActive(false);

  auto& selection = bottle->AddComponent<DemoBottleSelection>(ObjectRef<GameObject>(ring), c.selection_lift);
  // Runs last because it needs the bottle in place and the ring built. Even when the scene starts
  // deselected, this call puts the ring on the bottle's position.
  selection.SetSelected(c.start_selected);
  return root;
}

void RegisterDemoScenePrefab() {
  // The builder holds the config through a shared pointer, so copies of the builder share one
  // loaded config, which can be filled in although the lambda's captures are const.
  auto config = std::make_shared<std::optional<DemoSceneConfig>>();
  PrefabRegistry::Register(
      std::string(kDemoScenePrefab),
      [config](Transform* parent) -> GameObject* {
        try {
          // Read on the first build, not at registration, and then kept: later changes to the file
          // are not seen. When loading throws, the optional stays empty and the next build tries
          // again.
          if (!config->has_value()) *config = DemoSceneConfig::LoadDefault();
          return BuildDemoScene(**config, parent);
        } catch (const std::runtime_error& error) {
          // The exception stops here and becomes null, so whoever builds this prefab has to check
          // the result.
          Log::Error(std::string("Demo scene: ") + error.what());
          return nullptr;
        }
      },
      {"Demo"});
}

}  // namespace engine

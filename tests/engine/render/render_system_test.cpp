/*
 * Runs whole frames through a PlayerLoop and checks what RenderSystem draws by reading pixels back
 * from a software backend. Tests build game objects with sprite, mesh or line renderers, step the
 * loop, and sample world points that the camera maps to the screen. A change to a renderer, group
 * or texture shows in the pixels after the next StepFrame, so each change is followed by one
 * before sampling. Sample points are chosen where a wrong order, size or position would give
 * another colour.
 */
#include "engine/render/render_system.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shader.h"
#include "engine/render/software_render_backend.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture_2d.h"
#include "engine/runtime/game_object.h"
#include "engine/runtime/log.h"
#include "engine/runtime/transform.h"

namespace engine {
namespace {

// A 16×16 white texture: sprites of one unit at 16 pixels per unit.
std::shared_ptr<Sprite> WhiteSprite() {
  // 256 texels are 16 x 16, and 16 texels at 16 a unit make one unit. Placed at x = 0 the sprite
  // covers -0.5 to 0.5, which the sample points below rely on. White leaves the renderer's colour
  // unchanged when the two are multiplied.
  auto texture = Texture2D::Create(16, 16);
  texture->SetPixels32(0, 0, 16, 16, std::vector<Color32>(256, Color32{255, 255, 255, 255}));
  return Sprite::Create(texture, 16);
}

// Gives each test its own loop, camera and 200 x 200 frame buffer. The camera sits at z = -10 and
// looks along +z, so a smaller z is nearer to it.
class RenderSystemTest : public testing::Test {
 protected:
  void SetUp() override {
    backend_ = SoftwareRenderBackend::Create(200, 200);
    ASSERT_NE(backend_, nullptr);
    // The render system gets a raw pointer to the backend; the fixture keeps the ownership.
    render_.set_screen_size(backend_->size());
    render_.set_backend(backend_.get());
    GameObject* camera = GameObject::Create("Camera");
    camera->transform().set_position({0, 0, -10});
    // An orthographic size of 5 is half the visible height: 10 units over 200 pixels. World x and
    // y from -5 to 5 are therefore on screen, with the world origin at pixel (100, 100).
    camera->AddComponent<Camera>().set_orthographicSize(5);  // 20 pixels a unit
  }

  // Without a parent the sprite is a root object. The reference returned belongs to the new game
  // object and is valid until that object or the component is destroyed.
  SpriteRenderer& AddSprite(const char* name, Vector3 position, Color color, const char* layer, int order,
                            Transform* parent = nullptr) {
    GameObject* object = GameObject::Create(name, parent);
    object->transform().set_position(position);
    auto& renderer = object->AddComponent<SpriteRenderer>();
    renderer.set_sprite(sprite_);
    renderer.set_color(color);
    renderer.set_sortingLayerName(layer);
    renderer.set_sortingOrder(order);
    return renderer;
  }

  // Truncates the screen point to a whole pixel, so samples should lie well inside a shape and not
  // on its edge. World x = 0.25 lands at 100 + 0.25 * 20 = pixel 105. It reads the last frame
  // drawn and steps none itself.
  Color32 PixelAt(Vector3 world) {
    const Vector3 p = Camera::main()->WorldToScreenPoint(world);
    return backend_->ReadPixel(static_cast<int>(p.x), static_cast<int>(p.y));
  }

  // Must be declared before `render_`, whose initialiser asks this loop for its service.
  PlayerLoop loop_;
  RenderSystem& render_ = loop_.Service<RenderSystem>();
  std::unique_ptr<SoftwareRenderBackend> backend_;
  std::shared_ptr<Sprite> sprite_ = WhiteSprite();
};

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};
constexpr Color32 kRed32{255, 0, 0, 255};
constexpr Color32 kGreen32{0, 255, 0, 255};
constexpr Color32 kBlue32{0, 0, 255, 255};

// Two sprites at the same x and y, told apart by layer, order in layer and z. `red_on_top` says
// which colour the shared pixel must show.
struct StackCase {
  const char* name;
  const char* red_layer;
  int red_order;
  float red_z;
  const char* green_layer;
  int green_order;
  float green_z;
  bool red_on_top;
};

class RenderSystemStacking : public RenderSystemTest, public testing::WithParamInterface<StackCase> {};

TEST_P(RenderSystemStacking, DrawsByLayerThenOrderThenDepth) {
  const auto& c = GetParam();
  AddSprite("red", {0, 0, c.red_z}, kRed, c.red_layer, c.red_order);
  AddSprite("green", {0, 0, c.green_z}, kGreen, c.green_layer, c.green_order);
  loop_.StepFrame(1.0 / 60);
  EXPECT_EQ(PixelAt({0, 0, 0}), c.red_on_top ? kRed32 : kGreen32);
}

// Each case lets one rule decide. Order 50 in "Bottle" still loses to -10 in "Selection", because
// the layer is compared first; z = -1 beats z = 1 only because layer and order are equal. The
// names become part of the test names, so they must be unique and hold just letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, RenderSystemStacking,
    testing::Values(StackCase{"SelectionOverBottleDespiteOrder", "Selection", -10, 0, "Bottle", 50, 0, true},
                    StackCase{"UiOverOrders", "Orders", 0, 0, "UI", 0, 0, false},
                    StackCase{"HigherOrderInLayer", "Bottle", 3, 0, "Bottle", 2, 0, true},
                    StackCase{"NearerDepthOnTie", "Bottle", 0, 1, "Bottle", 0, -1, false},
                    StackCase{"UnknownLayerSortsAsDefault", "NoSuchLayer", 5, 0, "Default", 4, 0, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RenderSystemTest, SortingGroupSortsItsMembersAsOne) {
  // The group sits below the blue sprite: all its members do, whatever their own order.
  GameObject* group_object = GameObject::Create("group");
  auto& group = group_object->AddComponent<SortingGroup>();
  group.set_sortingLayerName("Bottle");
  group.set_sortingOrder(0);
  // "UI" 100 would put red above the blue sprite if the group did not stand in for it; inside the
  // group it still ranks red against the other members.
  AddSprite("red", {0, 0, 0}, kRed, "UI", 100, &group_object->transform());
  AddSprite("green", {2, 0, 0}, kGreen, "Default", 0, &group_object->transform());
  AddSprite("green over red", {0.4f, 0, 0}, kGreen, "UI", 101, &group_object->transform());
  AddSprite("blue", {2.3f, 0, 0}, kBlue, "Bottle", 1);
  loop_.StepFrame(1.0 / 60);
  // The grouped green spans x 1.5 to 2.5 and blue 1.8 to 2.8, so 2.1 lies in both. Blue wins with
  // order 1 against the group's 0 in the same layer.
  EXPECT_EQ(PixelAt({2.1f, 0, 0}), kBlue32);   // blue over the grouped green
  // Red covers x up to 0.5 and "green over red" starts at -0.1, so 0.2 lies in both and order 101
  // beats 100.
  EXPECT_EQ(PixelAt({0.2f, 0, 0}), kGreen32);  // members keep their own order

  group.set_enabled(false);  // members sort on their own again
  loop_.StepFrame(1.0 / 60);
  // The green sprite is back on its own "Default" layer, which also sorts below "Bottle", so this
  // pixel stays blue. The next sample, x = -0.3, lies on red alone.
  EXPECT_EQ(PixelAt({2.1f, 0, 0}), kBlue32);
  EXPECT_EQ(PixelAt({-0.3f, 0, 0}), kRed32);
}

// A red sprite on top of a blue one, and a holder that may group it below.
struct Grouping {
  SpriteRenderer& red;
  GameObject& holder;
  GameObject& free;
};

// `setup` runs before the first frames and `change` after them. The change must swap which sprite
// is on top, since the test expects the opposite of `red_on_top_before` afterwards.
struct KeptGroupCase {
  const char* name;
  std::function<void(Grouping&)> setup;
  std::function<void(Grouping&)> change;
  bool red_on_top_before;
};

// Leaves the group's order at its default, which has to be below blue's order of 1 in the same
// layer for red to end up underneath.
SortingGroup& BottleGroup(GameObject& object) {
  auto& group = object.AddComponent<SortingGroup>();
  group.set_sortingLayerName("Bottle");
  return group;
}

class KeptSortingGroup : public RenderSystemTest, public testing::WithParamInterface<KeptGroupCase> {};

// The group a renderer sorts by is kept between frames: each change of it
// shows in the next frame.
TEST_P(KeptSortingGroup, TheNextFrameSortsByTheChange) {
  GameObject* holder = GameObject::Create("holder");
  GameObject* free = GameObject::Create("free");
  // Red starts as a child of `holder`, on "UI" above blue's "Bottle". `free` is a second root that
  // red can be moved to.
  Grouping g{AddSprite("red", {0, 0, 0}, kRed, "UI", 100, &holder->transform()), *holder, *free};
  AddSprite("blue", {0, 0, 0}, kBlue, "Bottle", 1);
  GetParam().setup(g);
  // Two frames, so that the second one already sorts by what the first one kept. The change then
  // has to replace a kept result and not merely fill in a first one.
  loop_.StepFrames(2, 1.0 / 60);
  ASSERT_EQ(PixelAt({0, 0, 0}), GetParam().red_on_top_before ? kRed32 : kBlue32);
  GetParam().change(g);
  loop_.StepFrame(1.0 / 60);
  EXPECT_EQ(PixelAt({0, 0, 0}), GetParam().red_on_top_before ? kBlue32 : kRed32);
}

// The cases cover the ways in which red's sorting can change: a group on its parent is added,
// enabled, disabled or removed, red moves to a parent with or without a group, or its own layer
// changes. The last one uses no group at all: "Default" sorts below "Bottle", so red drops under
// blue.
INSTANTIATE_TEST_SUITE_P(
    Cases, KeptSortingGroup,
    testing::Values(KeptGroupCase{"GroupAdded", [](Grouping&) {}, [](Grouping& g) { BottleGroup(g.holder); }, true},
                    KeptGroupCase{"GroupEnabled", [](Grouping& g) { BottleGroup(g.holder).set_enabled(false); },
                                  [](Grouping& g) { g.holder.GetComponent<SortingGroup>()->set_enabled(true); }, true},
                    KeptGroupCase{"GroupDisabled", [](Grouping& g) { BottleGroup(g.holder); },
                                  [](Grouping& g) { g.holder.GetComponent<SortingGroup>()->set_enabled(false); },
                                  false},
                    KeptGroupCase{"GroupRemoved", [](Grouping& g) { BottleGroup(g.holder); },
                                  [](Grouping& g) { Object::DestroyImmediate(g.holder.GetComponent<SortingGroup>()); },
                                  false},
                    KeptGroupCase{"MovedOutOfTheGroup", [](Grouping& g) { BottleGroup(g.holder); },
                                  [](Grouping& g) { g.red.transform().SetParent(&g.free.transform()); }, false},
                    KeptGroupCase{"MovedIntoAGroup", [](Grouping& g) { BottleGroup(g.free); },
                                  [](Grouping& g) { g.red.transform().SetParent(&g.free.transform()); }, true},
                    KeptGroupCase{"LayerRenamed", [](Grouping&) {},
                                  [](Grouping& g) { g.red.set_sortingLayerName("Default"); }, true}),
    [](const auto& info) { return std::string(info.param.name); });

// Green lies under red at the same spot, so a missing red shows as green and not as background.
// The steps take red through disabled, enabled, inactive and destroyed.
TEST_F(RenderSystemTest, DisabledAndInactiveRenderersAreNotDrawn) {
  auto& red = AddSprite("red", {0, 0, 0}, kRed, "Default", 1);
  AddSprite("green", {0, 0, 0}, kGreen, "Default", 0);
  red.set_enabled(false);
  loop_.StepFrame(1.0 / 60);
  EXPECT_EQ(PixelAt({0, 0, 0}), kGreen32);
  red.set_enabled(true);
  loop_.StepFrame(1.0 / 60);
  EXPECT_EQ(PixelAt({0, 0, 0}), kRed32);
  red.gameObject().SetActive(false);
  loop_.StepFrame(1.0 / 60);
  EXPECT_EQ(PixelAt({0, 0, 0}), kGreen32);
  // Destroys the object while it is inactive. `red` refers to a destroyed component from here on
  // and must not be used again.
  Object::DestroyImmediate(&red.gameObject());
  loop_.StepFrame(1.0 / 60);
  EXPECT_EQ(PixelAt({0, 0, 0}), kGreen32);
}

TEST_F(RenderSystemTest, TextureWrittenTwiceInAFrameUploadsOnce) {
  auto& renderer = AddSprite("sprite", {0, 0, 0}, Color::White(), "Default", 0);
  Texture2D& texture = *renderer.sprite()->texture();
  loop_.StepFrame(1.0 / 60);
  // The first frame that draws the texture uploads it, which gives the count the rest of the test
  // builds on.
  ASSERT_EQ(texture.upload_count(), 1);
  const std::vector<Color32> blue(64, kBlue32), red(64, kRed32);
  texture.SetPixels32(0, 0, 8, 8, blue);
  texture.Apply();
  texture.SetPixels32(8, 8, 8, 8, red);
  texture.Apply();
  loop_.StepFrame(1.0 / 60);
  // Two Apply calls before one frame add one upload, from 1 to 2. That single upload has to carry
  // both written areas, the lower left and the upper right 8 x 8 texels, which the two samples
  // below confirm.
  EXPECT_EQ(texture.upload_count(), 2);
  EXPECT_EQ(PixelAt({-0.25f, -0.25f, 0}), kBlue32);
  EXPECT_EQ(PixelAt({0.25f, 0.25f, 0}), kRed32);
  // Nothing was applied since the last frame, so the count must stay at 2.
  loop_.StepFrame(1.0 / 60);
  EXPECT_EQ(texture.upload_count(), 2);
}

TEST_F(RenderSystemTest, FlipMirrorsAboutThePivot) {
  auto texture = Texture2D::Create(16, 16);
  // The left 8 columns are red and the right 8 green. Drawn one unit wide about x = 0, the halves
  // are centred on x = -0.25 and 0.25, where the samples are taken.
  texture->SetPixels32(0, 0, 8, 16, std::vector<Color32>(128, kRed32));
  texture->SetPixels32(8, 0, 8, 16, std::vector<Color32>(128, kGreen32));
  auto& renderer = AddSprite("sprite", {0, 0, 0}, Color::White(), "Default", 0);
  renderer.set_sprite(Sprite::Create(texture, 16));
  loop_.StepFrame(1.0 / 60);
  EXPECT_EQ(PixelAt({-0.25f, 0, 0}), kRed32);
  renderer.set_flipX(true);
  loop_.StepFrame(1.0 / 60);
  EXPECT_EQ(PixelAt({-0.25f, 0, 0}), kGreen32);
  EXPECT_EQ(PixelAt({0.25f, 0, 0}), kRed32);
}

// A 16-texel sprite with a 4-texel red border around a green middle, at 16
// texels a unit: its border is a quarter unit wide.
TEST_F(RenderSystemTest, ASlicedSpriteKeepsItsBorderAndStretchesItsMiddleToItsSize) {
  auto texture = Texture2D::Create(16, 16);
  texture->SetPixels32(0, 0, 16, 16, std::vector<Color32>(256, kRed32));
  texture->SetPixels32(4, 4, 8, 8, std::vector<Color32>(64, kGreen32));
  auto& renderer = AddSprite("panel", {0, 0, 0}, Color::White(), "Default", 0);
  renderer.set_sprite(Sprite::Create(texture, 16, {4, 4, 4, 4}));
  EXPECT_EQ(renderer.size(), (Vector2{1, 1}));
  // The size is stored but has no effect until the draw mode is Sliced; after the switch below the
  // same {4, 2} applies without being set again.
  renderer.set_size({4, 2});
  EXPECT_EQ(renderer.size(), (Vector2{1, 1})) << "a simple sprite draws at its own size";
  loop_.StepFrame(1.0 / 60);
  constexpr Color32 kBackground{0x0B, 0x1E, 0x3F, 255};
  // x = 1.5 is outside the simple sprite, which ends at 0.5, but inside the 4 unit width that
  // reaches to 2. It would be covered if the size had been applied too early.
  EXPECT_EQ(PixelAt({1.5f, 0, 0}), kBackground) << "nothing beyond the sprite yet";

  renderer.set_drawMode(SpriteRenderer::DrawMode::Sliced);
  EXPECT_EQ(renderer.size(), (Vector2{4, 2}));
  // Bounds takes a centre and half sizes, so a 4 x 2 sprite gives {2, 1, 0}.
  EXPECT_EQ(renderer.localBounds(), (Bounds{{0, 0, 0}, {2, 1, 0}}));
  loop_.StepFrame(1.0 / 60);
  // The sprite ends at x = 2 and its border begins at 1.75, so 1.9 is red and 1.6 green. Plain
  // stretching to four times the width would make the border a whole unit wide and turn 1.6 red.
  EXPECT_EQ(PixelAt({1.9f, 0, 0}), kRed32);    // the right border, a quarter unit wide
  EXPECT_EQ(PixelAt({1.6f, 0, 0}), kGreen32);  // the middle, stretched
  EXPECT_EQ(PixelAt({0, 0.9f, 0}), kRed32);
  EXPECT_EQ(PixelAt({-1.6f, -0.6f, 0}), kGreen32);
  EXPECT_EQ(PixelAt({2.2f, 0, 0}), kBackground);

  // Smaller than its border: the borders shrink alike and meet.
  renderer.set_size({0.25f, 2});
  loop_.StepFrame(1.0 / 60);
  // The two side borders want 0.5 units but have 0.25, so each shrinks to 0.125 and they meet at x
  // = 0. The sprite then ends at 0.125: 0.05 is still border, 0.2 is past the edge.
  EXPECT_EQ(PixelAt({0.05f, 0, 0}), kRed32);
  EXPECT_EQ(PixelAt({0.2f, 0, 0}), kBackground);
}

TEST_F(RenderSystemTest, MaterialInstanceLeavesTheSharedMaterialAlone) {
  auto shared = std::make_shared<Material>(std::string(Shader::kUnlitVertexColor));
  shared->set_color(kGreen);
  auto& a = AddSprite("a", {-1, 0, 0}, Color::White(), "Default", 0);
  auto& b = AddSprite("b", {1, 0, 0}, Color::White(), "Default", 0);
  a.set_sharedMaterial(shared);
  b.set_sharedMaterial(shared);
  // Calling material() gives `a` a material of its own, so red goes there while `b` keeps drawing
  // with the shared green one. Both sprites have a white renderer colour, so the pixels show the
  // material's colour unaltered.
  a.material().set_color(kRed);
  EXPECT_EQ(shared->color(), kGreen);
  EXPECT_EQ(b.activeMaterial(), shared.get());
  loop_.StepFrame(1.0 / 60);
  EXPECT_EQ(PixelAt({-1, 0, 0}), kRed32);
  EXPECT_EQ(PixelAt({1, 0, 0}), kGreen32);
}

TEST_F(RenderSystemTest, PropertyBlockOverridesTheMaterialPerRenderer) {
  const int color_id = Shader::PropertyToID("_Color");
  auto& a = AddSprite("a", {-1, 0, 0}, Color::White(), "Default", 0);
  AddSprite("b", {1, 0, 0}, Color::White(), "Default", 0);
  MaterialPropertyBlock block;
  a.GetPropertyBlock(block);
  EXPECT_TRUE(block.isEmpty());
  block.SetColor(color_id, kBlue);
  // Reading the block back into a second, fresh one shows that the renderer holds the value.
  // Sprite `b` gets no block and must stay white.
  a.SetPropertyBlock(block);
  MaterialPropertyBlock read;
  a.GetPropertyBlock(read);
  EXPECT_EQ(read.GetColor(color_id), kBlue);
  loop_.StepFrame(1.0 / 60);
  EXPECT_EQ(PixelAt({-1, 0, 0}), kBlue32);
  EXPECT_EQ(PixelAt({1, 0, 0}), (Color32{255, 255, 255, 255}));
}

TEST_F(RenderSystemTest, CustomShaderDrawsAMeshWithItsProperties) {
  const int split_id = Shader::PropertyToID("_TestSplitX");
  // Colours each vertex by which side of "_TestSplitX" (world x) it lies.
  Shader::Register("Test/SplitByWorldX", [split_id](const ShaderInput& input, ShaderOutput& out) {
    // Begin comes before the vertices, and the null pointer means that this draws without a
    // texture.
    out.Begin(nullptr);
    const float split = input.GetFloat(split_id);
    for (std::size_t i = 0; i < input.mesh.vertexCount(); ++i) {
      // Mesh vertices are local. The world position is used just for choosing the colour;
      // AddVertex is given the local one.
      const Vector3 world = out.LocalToWorld(input.mesh.vertices()[i]);
      out.AddVertex(input.mesh.vertices()[i], {}, world.x < split ? kRed32 : kBlue32);
    }
    const auto& t = input.mesh.triangles();
    // Vertices were added in mesh order, so the mesh's indices fit unchanged. Reading t[i + 2]
    // stays in range because a mesh refuses triangle lists that are not in threes.
    for (std::size_t i = 0; i < t.size(); i += 3) out.AddTriangle(t[i], t[i + 1], t[i + 2]);
  });
  auto mesh = std::make_shared<Mesh>();
  // Two separate quads, left and right of x = 0 once placed at x = 1.
  mesh->set_vertices({{-3, -1, 0}, {-2, -1, 0}, {-2, 1, 0}, {-3, 1, 0}, {0, -1, 0}, {1, -1, 0}, {1, 1, 0}, {0, 1, 0}});
  mesh->set_triangles({0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7});
  GameObject* object = GameObject::Create("mesh");
  object->transform().set_position({1, 0, 0});
  object->AddComponent<MeshFilter>().set_sharedMesh(mesh);
  auto& renderer = object->AddComponent<MeshRenderer>();
  renderer.set_sharedMaterial(std::make_shared<Material>("Test/SplitByWorldX"));
  // Sets the split on this renderer's own material instance. At 0 it falls between the two quads,
  // which cover world x -2 to -1 and 1 to 2.
  renderer.material().SetFloat(split_id, 0.0f);

  loop_.StepFrame(1.0 / 60);
  EXPECT_EQ(PixelAt({-1.5f, 0, 0}), kRed32);
  EXPECT_EQ(PixelAt({1.5f, 0, 0}), kBlue32);
  // Without the object's move to x = 1 the right quad would cover 0 to 1 and this point would be
  // blue.
  EXPECT_EQ(PixelAt({0.5f, 0, 0}), (Color32{0x0B, 0x1E, 0x3F, 255}));  // background between them
  const Bounds world = renderer.bounds();
  EXPECT_FLOAT_EQ(world.min().x, -2);
  EXPECT_FLOAT_EQ(world.max().x, 2);
  // Local bounds ignore the object's position: the leftmost vertex stays at -3 here and is at -2
  // in world space.
  EXPECT_FLOAT_EQ(renderer.localBounds().min().x, -3);
}

TEST_F(RenderSystemTest, UnknownShaderIsLoggedAndSkipped) {
  // Created before the frame, so that it is listening when the missing shader is reported.
  LogCapture log;
  auto& a = AddSprite("a", {0, 0, 0}, kRed, "Default", 0);
  a.set_sharedMaterial(std::make_shared<Material>("No/Such"));
  loop_.StepFrame(1.0 / 60);
  EXPECT_TRUE(log.Contains("no shader named \"No/Such\""));
  EXPECT_EQ(PixelAt({0, 0, 0}), (Color32{0x0B, 0x1E, 0x3F, 255}));
}

// A green ribbon half a unit wide along a bend, drawn once.
LineRenderer& DrawBentLine(PlayerLoop& loop) {
  auto& line = GameObject::Create("line")->AddComponent<LineRenderer>();
  // Runs right along y = -2, then up along x = 3, with a corner at (3, -2). The width of 0.5
  // reaches a quarter unit to either side of that path.
  line.SetPositions({{-3, -2, 0}, {3, -2, 0}, {3, 2, 0}});
  line.set_width(0.5f);
  line.set_color(kGreen);
  loop.StepFrame(1.0 / 60);
  return line;
}

TEST_F(RenderSystemTest, LineRendererDrawsItsRibbon) {
  const LineRenderer& line = DrawBentLine(loop_);
  EXPECT_EQ(PixelAt({0, -2, 0}), kGreen32);
  EXPECT_EQ(PixelAt({3, 0, 0}), kGreen32);
  EXPECT_EQ(PixelAt({3, -2, 0}), kGreen32);  // the bend is filled
  // Half a unit above the path, twice as far as the ribbon reaches.
  EXPECT_NE(PixelAt({0, -1.5f, 0}), kGreen32);
  // The path itself is 6 units wide and the ribbon's width adds to it at the sides; the tolerance
  // accepts 6.2 to 6.8.
  EXPECT_NEAR(line.localBounds().size().x, 6.5f, 0.3f);
}

TEST_F(RenderSystemTest, LineRendererDrawsOnlyItsNewRibbonOnceItsPointsChange) {
  LineRenderer& line = DrawBentLine(loop_);
  // The new path shares no sampled point with the old one, so green left at (0, -2) or (3, 0)
  // could come only from the previous ribbon.
  line.SetPositions({{-3, 2, 0}, {0, 2, 0}});
  loop_.StepFrame(1.0 / 60);
  EXPECT_EQ(PixelAt({-1.5f, 2, 0}), kGreen32);
  EXPECT_NE(PixelAt({0, -2, 0}), kGreen32);
  EXPECT_NE(PixelAt({3, 0, 0}), kGreen32);
  EXPECT_NEAR(line.localBounds().size().x, 3, 0.3f);
}

}  // namespace
}  // namespace engine

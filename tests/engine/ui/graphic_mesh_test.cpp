/*
 * Checks when a graphic rebuilds its triangles and that what is drawn from kept triangles equals a
 * fresh build. DrawFrame steps the loop and flattens the frame's draw list into comparable
 * vertices; FreshlyBuilt computes the same vertices straight from the graphic, as the reference.
 * One parameterized suite changes inputs of the mesh and expects exactly one more build. Another
 * changes placement, fading or the set of graphics and compares the next frame with a reference
 * collected afresh. The remaining tests cover a moving camera, setters given unchanged values and
 * a mesh-reshaping UI shader.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/render_system.h"
#include "engine/render/shader.h"
#include "engine/render/sprite.h"
#include "engine/render/texture_2d.h"
#include "engine/runtime/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text_label.h"
#include "engine/ui/ui_shader.h"
#include "ui_test_objects.h"

namespace engine {
namespace {

// A vertex as drawn, comparable.
struct Drawn {
  // In screen pixels. Equality is exact, with no tolerance, so a reference has to apply the same
  // matrix and colour steps in the same order as the drawing code.
  Vector2 position;
  Color32 color;
  Vector2 uv;
  bool operator==(const Drawn&) const = default;
};

// One graphic on an overlay canvas, drawn frame by frame.
class GraphicMeshTest : public ::testing::Test {
 protected:
  GraphicMeshTest() {
    loop.Service<RenderSystem>().set_screen_size({200, 200});
    canvas = &MakeRect("Canvas").gameObject().AddComponent<Canvas>();
    panel = &MakeRect("Panel", &canvas->transform());
    panel->set_sizeDelta({120, 80});
  }

  // Steps a frame and returns what the canvas drew.
  std::vector<Drawn> DrawFrame() {
    // The frame step comes first, so changes made since the last call are taken in before the list
    // is built.
    loop.StepFrame(1.0 / 60);
    const DrawList& frame = loop.Service<RenderSystem>().BuildFrame();
    std::vector<Drawn> drawn;
    // Values are copied out, so a result can still be compared after later frames have been drawn.
    // Their order is the order of drawing.
    for (const DrawVertex& v : frame.vertices()) drawn.push_back({v.position, v.color, v.uv});
    return drawn;
  }

  // The triangles as a fresh build makes them, carried to the screen (the
  // overlay's world is the screen) and faded by `alpha`.
  static std::vector<Drawn> FreshlyBuilt(const Graphic& graphic, float alpha = 1) {
    const Matrix4x4 to_world = graphic.transform().localToWorldMatrix();
    std::vector<Drawn> drawn;
    // Held in a local because the loop reads its vertices. This call doesn't count towards
    // meshBuilds(): the tests use it between two checks that expect the same count.
    const UIMesh mesh = graphic.BuildMesh();
    // Alpha is multiplied while the colour is still in floats and converted to Color32 afterwards.
    // Converting first could round differently from the drawn colour.
    for (const UIVertex& v : mesh.vertices())
      drawn.push_back({to_world.MultiplyPoint3x4(Vector3{v.position}).xy(),
                       Color32::From(v.color.WithAlpha(v.color.a * alpha)), v.uv});
    return drawn;
  }

  LogCapture log;
  PlayerLoop loop;
  Canvas* canvas = nullptr;
  RectTransform* panel = nullptr;
};

// Creates a child rect of the given size and puts a T on it. The component's transform is
// therefore a RectTransform, which the static_casts in the cases below rely on.
template <class T>
T& AddGraphic(RectTransform& parent, Vector2 size = {60, 40}) {
  RectTransform& rect = MakeRect("Graphic", &parent);
  rect.set_sizeDelta(size);
  return rect.gameObject().AddComponent<T>();
}

// Takes a 4 x 4 corner of an 8 x 8 texture, so its uvs reach only half way along each axis and
// differ from those of an image showing a whole texture. Without a border argument there is
// nothing to slice.
std::shared_ptr<Sprite> QuarterSprite(Vector4 border = {}) {
  return Sprite::Create(Texture2D::Create(8, 8), Rect{0, 0, 4, 4}, {0.5f, 0.5f}, 1.0f, border);
}

Image& FilledImage(RectTransform& parent, Image::FillMethod method) {
  auto& image = AddGraphic<Image>(parent);
  image.set_type(Image::Type::Filled);
  image.set_fillMethod(method);
  // SettingAnUnchangedValueKeepsTheTriangles sets this same 0.3 and the default 60 x 40 size
  // again. If either changes here, that test has to follow, or it would be making a real change.
  image.set_fillAmount(0.3f);
  return image;
}

TextLabel& Label(RectTransform& parent, const std::string& text = "Glimo") {
  auto& label = AddGraphic<TextLabel>(parent, {160, 60});
  label.set_text(text);
  label.set_fontSize(20);
  return label;
}

// One input of the mesh to vary. make runs once, before the first frame; change runs after two
// frames, when the first build is already being reused. The change must be visible in the
// vertices, because the test also requires a different picture.
struct ChangeCase {
  const char* name;
  // Puts the graphic under the panel.
  std::function<Graphic&(RectTransform& panel)> make;
  // Changes one thing its triangles are built from.
  std::function<void(Graphic&, RectTransform& panel, Canvas& canvas)> change;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ChangeCase. Failures then show the case's name in place of its raw bytes.
void PrintTo(const ChangeCase& c, std::ostream* os) { *os << c.name; }

class GraphicChangeTest : public GraphicMeshTest, public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(GraphicChangeTest, RebuildsOnceAndDrawsTheChange) {
  Graphic& graphic = GetParam().make(*panel);
  DrawFrame();
  // The second frame without a change must reuse the first build, so the count is still 1 below.
  const std::vector<Drawn> before = DrawFrame();
  // The later expectation of 2 means "one more build" only if the count starts at 1, so the test
  // stops here otherwise.
  ASSERT_EQ(graphic.meshBuilds(), 1);
  GetParam().change(graphic, *panel, *canvas);
  const std::vector<Drawn> after = DrawFrame();
  EXPECT_EQ(graphic.meshBuilds(), 2);
  EXPECT_NE(after, before);
  EXPECT_EQ(after, FreshlyBuilt(graphic));
  // A further frame without a change shows that the graphic has settled and doesn't rebuild again.
  DrawFrame();
  EXPECT_EQ(graphic.meshBuilds(), 2);
}

// Gives a lambda the std::function type that ChangeCase expects for make.
auto Make(std::function<Graphic&(RectTransform&)> make) { return make; }
// The cast is unchecked: a case that uses this must have a make that returns an Image. AsLabel
// asks the same for TextLabel.
auto AsImage(std::function<void(Image&)> change) {
  return [change](Graphic& g, RectTransform&, Canvas&) { change(static_cast<Image&>(g)); };
}
auto AsLabel(std::function<void(TextLabel&)> change) {
  return [change](Graphic& g, RectTransform&, Canvas&) { change(static_cast<TextLabel&>(g)); };
}
// These two return Graphic& and take just the panel, so they fit make directly, without a lambda.
Graphic& PlainImage(RectTransform& panel) { return AddGraphic<Image>(panel); }
Graphic& PlainLabel(RectTransform& panel) { return Label(panel); }

INSTANTIATE_TEST_SUITE_P(
    Inputs, GraphicChangeTest,
    ::testing::Values(
        ChangeCase{"Colour", PlainImage, AsImage([](Image& i) {
                     i.set_color({1, 0, 0, 1});
                   })},
        ChangeCase{"Sprite", PlainImage, AsImage([](Image& i) { i.set_sprite(QuarterSprite()); })},
        ChangeCase{"Type", Make([](RectTransform& p) -> Graphic& {
                     auto& image = AddGraphic<Image>(p);
                     // The border gives Sliced edges to cut along; that is what makes its mesh
                     // differ from the plain one.
                     image.set_sprite(QuarterSprite({1, 1, 1, 1}));
                     return image;
                   }),
                   AsImage([](Image& i) { i.set_type(Image::Type::Sliced); })},
        ChangeCase{"FillAmount",
                   Make([](RectTransform& p) -> Graphic& { return FilledImage(p, Image::FillMethod::Horizontal); }),
                   AsImage([](Image& i) { i.set_fillAmount(0.6f); })},
        ChangeCase{"FillMethod",
                   Make([](RectTransform& p) -> Graphic& { return FilledImage(p, Image::FillMethod::Horizontal); }),
                   AsImage([](Image& i) { i.set_fillMethod(Image::FillMethod::Vertical); })},
        ChangeCase{"FillOrigin",
                   Make([](RectTransform& p) -> Graphic& { return FilledImage(p, Image::FillMethod::Horizontal); }),
                   AsImage([](Image& i) { i.set_fillOrigin(Image::Origin::Right); })},
        ChangeCase{"FillClockwise",
                   Make([](RectTransform& p) -> Graphic& { return FilledImage(p, Image::FillMethod::Radial360); }),
                   AsImage([](Image& i) { i.set_fillClockwise(false); })},
        ChangeCase{"OwnSize", PlainImage,
                   [](Graphic& g, RectTransform&, Canvas&) {
                     // Here the graphic's own rect shrinks from 60 x 40 to 30 x 20.
                     static_cast<RectTransform&>(g.transform()).set_sizeDelta({30, 20});
                   }},
        ChangeCase{"Pivot", PlainImage,
                   [](Graphic& g, RectTransform&, Canvas&) {
                     // The transform stays put while the rect shifts around it: local corners go
                     // from -30..30 by -20..20 to 0..60 by 0..40, so the vertices themselves
                     // change.
                     static_cast<RectTransform&>(g.transform()).set_pivot({0, 0});
                   }},
        ChangeCase{"ParentSize", Make([](RectTransform& p) -> Graphic& {
                     auto& image = AddGraphic<Image>(p);
                     auto& rect = static_cast<RectTransform&>(image.transform());
                     rect.set_anchorMin({0, 0});
                     rect.set_anchorMax({1, 1});
                     // Clears the 60 x 40 that AddGraphic set. With stretched anchors sizeDelta is
                     // added to the parent's size, so at zero the image is exactly 120 x 80 and
                     // becomes 90 x 50 when the panel shrinks.
                     rect.set_sizeDelta({});
                     return image;
                   }),
                   [](Graphic&, RectTransform& panel, Canvas&) {
                     // Nothing on the graphic itself is touched; its size follows from its
                     // anchors.
                     panel.set_sizeDelta({90, 50});
                   }},
        ChangeCase{"UvRect", Make([](RectTransform& p) -> Graphic& { return AddGraphic<RawImage>(p); }),
                   [](Graphic& g, RectTransform&, Canvas&) {
                     static_cast<RawImage&>(g).set_uvRect({0, 0, 0.5f, 0.5f});
                   }},
        ChangeCase{"Text", PlainLabel, AsLabel([](TextLabel& l) { l.set_text("Glimo!"); })},
        ChangeCase{"FontSize", PlainLabel, AsLabel([](TextLabel& l) { l.set_fontSize(30); })},
        ChangeCase{"FontStyle", PlainLabel, AsLabel([](TextLabel& l) { l.set_fontStyle(FontStyle::Bold); })},
        ChangeCase{"Alignment", PlainLabel, AsLabel([](TextLabel& l) { l.set_alignment(TextAnchor::MiddleCenter); })},
        ChangeCase{"WordWrapping", Make([](RectTransform& p) -> Graphic& {
                     auto& label = Label(p, "one two three four five six");
                     // Narrowed from 160 to 80 so that the six words need more than one line;
                     // turning wrapping off then moves glyphs.
                     static_cast<RectTransform&>(label.transform()).set_sizeDelta({80, 60});
                     return label;
                   }),
                   AsLabel([](TextLabel& l) { l.set_enableWordWrapping(false); })},
        ChangeCase{"AutoSizing", PlainLabel, AsLabel([](TextLabel& l) { l.set_enableAutoSizing(true); })},
        ChangeCase{"FontSizeMax", Make([](RectTransform& p) -> Graphic& {
                     // Short text has room to grow in its rect, so the upper limit is what decides
                     // the automatic size.
                     auto& label = Label(p);
                     label.set_enableAutoSizing(true);
                     return label;
                   }),
                   AsLabel([](TextLabel& l) { l.set_fontSizeMax(24); })},
        ChangeCase{"FontSizeMin", Make([](RectTransform& p) -> Graphic& {
                     // The opposite of FontSizeMax: ten words have to shrink to fit, so raising
                     // the lower limit to 30 changes the size.
                     auto& label = Label(p, "one two three four five six seven eight nine ten");
                     label.set_enableAutoSizing(true);
                     return label;
                   }),
                   AsLabel([](TextLabel& l) { l.set_fontSizeMin(30); })},
        ChangeCase{"CharacterMesh", PlainLabel, AsLabel([](TextLabel& l) { l.set_characterMesh(true); })},
        ChangeCase{"CanvasScale", PlainLabel,
                   [](Graphic&, RectTransform&, Canvas& canvas) { canvas.set_scaleFactor(2); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GraphicMeshTest, MovingScalingAndFadingDrawTheKeptTriangles) {
  auto& image = AddGraphic<Image>(*panel);
  auto& rect = static_cast<RectTransform&>(image.transform());
  const std::vector<Drawn> before = DrawFrame();
  rect.set_anchoredPosition({15, -5});
  rect.set_localScale({2, 2, 1});
  rect.set_localRotation(Quaternion::Euler(0, 0, 30));
  // The group sits on the image itself. Its alpha is applied to kept triangles at drawing time, so
  // fading costs no rebuild, just like the move, scale and turn above.
  image.gameObject().AddComponent<CanvasGroup>().set_alpha(0.5f);
  const std::vector<Drawn> after = DrawFrame();
  EXPECT_EQ(image.meshBuilds(), 1);
  EXPECT_NE(after, before);
  EXPECT_EQ(after, FreshlyBuilt(image, 0.5f));
}

// A panel under a fading group with two images and a label, drawn until
// every cache holds.
struct DrawnPanel {
  // Plain references into the scene. The GraphicDestroyed case destroys second, so nothing may use
  // that reference once change has run.
  Image& first;
  Image& second;
  TextLabel& label;
  CanvasGroup& group;
};

// A change to how kept triangles are placed, faded or selected. setup defaults to doing nothing,
// so a case passes it only when it needs a different starting state.
struct KeptDrawCase {
  const char* name;
  // Changes one thing the frame's triangles are placed, faded or picked by.
  std::function<void(DrawnPanel&, RectTransform& panel, Canvas& canvas)> change;
  // Sets the panel up before its first frame.
  std::function<void(DrawnPanel&)> setup = [](DrawnPanel&) {};
};

void PrintTo(const KeptDrawCase& c, std::ostream* os) { *os << c.name; }

class KeptDraw : public GraphicMeshTest, public ::testing::WithParamInterface<KeptDrawCase> {
 protected:
  // What the canvas draws when nothing is kept: its graphics collected
  // afresh, each built afresh and carried to the screen.
  static std::vector<Drawn> DrawnAfresh(const Canvas& canvas) {
    std::vector<Drawn> drawn;
    // DrawnGraphics supplies both the drawing order and the alpha each graphic ends up with. Both
    // matter, since the results are compared vertex by vertex in sequence.
    for (const Canvas::DrawnGraphic& g : canvas.DrawnGraphics())
      for (const Drawn& v : FreshlyBuilt(*g.graphic, g.alpha)) drawn.push_back(v);
    return drawn;
  }
};

TEST_P(KeptDraw, TheNextFrameDrawsTheChange) {
  auto& first = AddGraphic<Image>(*panel);
  auto& second = AddGraphic<Image>(*panel, {20, 10});
  // A different colour and size from first, so that swapping the two alters the vertex sequence.
  second.set_color({0, 1, 0, 1});
  DrawnPanel drawn{first, second, Label(*panel), panel->gameObject().AddComponent<CanvasGroup>()};
  // Half alpha gives the group cases something to show: switching the group off brings the
  // graphics back to full alpha, and fading it to 0.25 darkens them further.
  drawn.group.set_alpha(0.5f);
  GetParam().setup(drawn);
  DrawFrame();
  const std::vector<Drawn> before = DrawFrame();
  // Kept and fresh drawing must agree before the change, or a mismatch afterwards would not point
  // to the change.
  ASSERT_EQ(before, DrawnAfresh(*canvas));
  GetParam().change(drawn, *panel, *canvas);
  const std::vector<Drawn> after = DrawFrame();
  EXPECT_NE(after, before);
  EXPECT_EQ(after, DrawnAfresh(*canvas));
  // The frame after the change is drawn from what was kept in it, and has to come out the same.
  EXPECT_EQ(DrawFrame(), after);
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, KeptDraw,
    ::testing::Values(
        KeptDrawCase{"ParentMoved",
                     [](DrawnPanel&, RectTransform& p, Canvas&) {
                       p.set_anchoredPosition({9, 4});
                     }},
        KeptDrawCase{"ParentTurned",
                     [](DrawnPanel&, RectTransform& p, Canvas&) { p.set_localRotation(Quaternion::Euler(0, 0, 20)); }},
        KeptDrawCase{"OwnMove",
                     [](DrawnPanel& d, RectTransform&, Canvas&) {
                       d.second.transform().set_localScale({2, 1, 1});
                     }},
        KeptDrawCase{"GroupFaded", [](DrawnPanel& d, RectTransform&, Canvas&) { d.group.set_alpha(0.25f); }},
        KeptDrawCase{"GroupSwitchedOff", [](DrawnPanel& d, RectTransform&, Canvas&) { d.group.set_enabled(false); }},
        KeptDrawCase{"InnerGroupIgnoresParents",
                     [](DrawnPanel& d, RectTransform&, Canvas& canvas) {
                       // The second image and the label now get 0.5 * 0.5 = 0.25, while the first
                       // ignores both outer groups and is drawn at its own 0.8.
                       canvas.gameObject().AddComponent<CanvasGroup>().set_alpha(0.5f);
                       auto& inner = d.first.gameObject().AddComponent<CanvasGroup>();
                       inner.set_alpha(0.8f);
                       inner.set_ignoreParentGroups(true);
                     }},
        KeptDrawCase{"GraphicDisabled", [](DrawnPanel& d, RectTransform&, Canvas&) { d.first.set_enabled(false); }},
        KeptDrawCase{"GraphicEnabled", [](DrawnPanel& d, RectTransform&, Canvas&) { d.label.set_enabled(true); },
                     [](DrawnPanel& d) { d.label.set_enabled(false); }},
        KeptDrawCase{"ObjectSwitchedOff",
                     [](DrawnPanel& d, RectTransform&, Canvas&) { d.second.gameObject().SetActive(false); }},
        KeptDrawCase{"SiblingsReordered",
                     [](DrawnPanel& d, RectTransform&, Canvas&) { d.second.transform().SetAsFirstSibling(); }},
        KeptDrawCase{"Reparented", [](DrawnPanel& d, RectTransform&,
                                      Canvas& canvas) { d.first.transform().SetParent(&canvas.transform(), false); }},
        KeptDrawCase{"GraphicAdded",
                     [](DrawnPanel&, RectTransform& p, Canvas&) {
                       // Added after the first frames, so the canvas has to notice a graphic that
                       // its kept list doesn't contain.
                       AddGraphic<Image>(p, {10, 10}).set_color({0, 0, 1, 1});
                     }},
        KeptDrawCase{"GraphicDestroyed",
                     [](DrawnPanel& d, RectTransform&, Canvas&) { Object::DestroyImmediate(&d.second); }},
        KeptDrawCase{"CanvasScale", [](DrawnPanel&, RectTransform&, Canvas& canvas) { canvas.set_scaleFactor(2); }},
        KeptDrawCase{"ScreenResized",
                     [](DrawnPanel&, RectTransform&,
                        Canvas&) { PlayerLoop::Current().Service<RenderSystem>().set_screen_size({300, 240}); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GraphicMeshTest, AWorldCanvasFollowsItsCameraWithTheKeptTriangles) {
  GameObject* view = GameObject::Create("Camera");
  view->transform().set_position({0, 0, -10});
  auto& camera = view->AddComponent<Camera>();
  camera.set_orthographicSize(100);
  canvas->set_renderMode(Canvas::RenderMode::WorldSpace);
  auto& image = AddGraphic<Image>(*panel);
  DrawFrame();
  // Reads the camera's matrix when it is called, so the same lambda gives the expected vertices
  // both before and after the camera moves.
  const auto onScreen = [&] {
    std::vector<Drawn> drawn;
    for (Drawn v : FreshlyBuilt(image)) {
      // On a world-space canvas FreshlyBuilt stops at world coordinates; the camera's matrix
      // carries them on to the screen.
      v.position = camera.worldToScreenMatrix().MultiplyPoint3x4(Vector3{v.position}).xy();
      drawn.push_back(v);
    }
    return drawn;
  };
  const std::vector<Drawn> before = DrawFrame();
  ASSERT_EQ(before, onScreen());
  view->transform().set_position({30, -20, -10});
  const std::vector<Drawn> after = DrawFrame();
  EXPECT_NE(after, before);
  EXPECT_EQ(after, onScreen());
  // The camera's move changes the projection of the vertices, not the mesh, so the first build
  // still serves.
  EXPECT_EQ(image.meshBuilds(), 1);
}

TEST_F(GraphicMeshTest, SettingAnUnchangedValueKeepsTheTriangles) {
  auto& image = FilledImage(*panel, Image::FillMethod::Horizontal);
  DrawFrame();
  // Each value equals the current one: 0.3 from FilledImage, the image's own colour, and the 60 x
  // 40 default of AddGraphic. None of them may mark the mesh for a rebuild.
  image.set_fillAmount(0.3f);
  image.set_color(image.color());
  static_cast<RectTransform&>(image.transform()).set_sizeDelta({60, 40});
  DrawFrame();
  EXPECT_EQ(image.meshBuilds(), 1);
}

// Shifts the mesh right by the material's "_Shift".
void ShiftRight(const Material& material, const Matrix4x4&, UIMesh& mesh) {
  // Collects into a new mesh, since mesh is being read during the loops, and replaces it at the
  // end.
  UIMesh shifted;
  const float shift = material.GetFloat(Shader::PropertyToID("_Shift"));
  for (const UIVertex& v : mesh.vertices()) shifted.AddVertex(v.position + Vector2{shift, 0}, v.uv, v.color);
  // Vertices were added in their old order, so the old indices still fit. Writing i + 2 < size
  // avoids the unsigned wrap-around that size - 2 would have on an empty mesh.
  for (std::size_t i = 0; i + 2 < mesh.indices().size(); i += 3)
    shifted.AddTriangle(mesh.indices()[i], mesh.indices()[i + 1], mesh.indices()[i + 2]);
  mesh = std::move(shifted);
}

TEST_F(GraphicMeshTest, AUiShaderReshapesEveryDrawFromTheKeptTriangles) {
  // The name must match the one given to the Material below, since that is how the function is
  // found.
  UIShader::Register("Test/ShiftRight", ShiftRight);
  auto& image = AddGraphic<Image>(*panel);
  const std::vector<Drawn> plain = DrawFrame();
  // The test keeps its own shared_ptr so that it can change a value after the image has received
  // the material.
  auto material = std::make_shared<Material>("Test/ShiftRight");
  material->SetFloat("_Shift", 7);
  image.set_material(material);
  const std::vector<Drawn> shifted = DrawFrame();
  EXPECT_NE(shifted, plain);
  // The reference includes the shift, so BuildMesh runs the shader too.
  EXPECT_EQ(shifted, FreshlyBuilt(image));
  // Values change with no word to the graphic: the next draw follows them.
  material->SetFloat("_Shift", 3);
  // The shader starts from the unshifted triangles on each draw. If it worked on its previous
  // result, the offset would be 7 + 3 = 10 where the fresh build has 3.
  const std::vector<Drawn> moved = DrawFrame();
  EXPECT_NE(moved, shifted);
  EXPECT_EQ(moved, FreshlyBuilt(image));
  // Neither assigning the material nor changing its value counts as a build; the first one is
  // reused throughout.
  EXPECT_EQ(image.meshBuilds(), 1);
}

}  // namespace
}  // namespace engine

/*
 * Tests the canvas from scaling down to single vertices: mapping between screen and canvas, layout
 * groups, rect poses, filled and sliced images, and which frames rebuild a layout. Tests build a
 * hierarchy with MakeRect, change it, then either step the player loop or force a rebuild, and
 * compare the resulting rects or the built draw list with worked values. Setters alone do not run
 * a group's layout here, so a test has to take one of those two steps before it reads placed
 * children. Small fixture structs hold the log capture, the loop and the objects, and their
 * members depend on being declared in that order.
 */
#include "engine/ui/canvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite.h"
#include "engine/render/texture_2d.h"
#include "engine/runtime/log.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/layout_rebuilder.h"
#include "ui_test_objects.h"

namespace engine {
namespace {

// Takes a label because a failure inside this helper reports the helper's own line, not the
// caller's.
void ExpectNear(Vector2 actual, Vector2 expected, float tolerance, const std::string& what) {
  EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
  EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
}

// A canvas scaled from the 1080x1920 reference to a 540x960 screen, seen
// either as an overlay or through an orthographic camera.
class CanvasTest : public ::testing::TestWithParam<Canvas::RenderMode> {
 protected:
  CanvasTest() {
    loop.Service<RenderSystem>().set_screen_size({540, 960});
    GameObject* camera_object = GameObject::Create("Camera");
    // The camera sits off the origin, so in camera mode a conversion that ignored the camera's
    // position would miss the expected pixels.
    camera_object->transform().set_position({3, -2, -10});
    camera = &camera_object->AddComponent<Camera>();
    camera->set_orthographicSize(6);

    root = &MakeRect("Canvas");
    canvas = &root->gameObject().AddComponent<Canvas>();
    canvas->set_renderMode(GetParam());
    // Set in both modes, so the overlay runs also cover a canvas that has a camera assigned but is
    // not drawn through it.
    canvas->set_worldCamera(camera);
    canvas->set_planeDistance(5);
    auto& scaler = root->gameObject().AddComponent<CanvasScaler>();
    scaler.set_uiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler.set_referenceResolution({1080, 1920});
    // Match 0 scales by width. Here both ratios are 0.5, so the height would give the same factor.
    scaler.set_matchWidthOrHeight(0);
  }

  // The conversions take whichever camera the canvas reports for events, which lets one test body
  // serve both modes. A null result is a valid answer and is checked before the camera's depth is
  // tested.
  const Camera* view() const { return canvas->eventCamera(); }
  Vector2 ToScreen(Vector3 world) const { return RectTransformUtility::WorldToScreenPoint(view(), world); }

  LogCapture log;
  PlayerLoop loop;
  Camera* camera = nullptr;
  RectTransform* root = nullptr;
  Canvas* canvas = nullptr;
};

// The canvas keeps its reference size of 1080 x 1920 units and is drawn at half scale. The 100 x
// 200 corner rect therefore covers 50 x 100 pixels, from (490, 860) to the screen's corner at
// (540, 960).
TEST_P(CanvasTest, ReferenceResolutionScalesTheCanvasToTheScreen) {
  RectTransform& corner = MakeRect("Corner", root);
  corner.set_anchorMin({1, 1});
  corner.set_anchorMax({1, 1});
  corner.set_pivot({1, 1});
  corner.set_sizeDelta({100, 200});
  loop.StepFrame(1.0 / 60);

  EXPECT_FLOAT_EQ(canvas->scaleFactor(), 0.5f);
  EXPECT_EQ(root->rect(), (Rect{-540, -960, 1080, 1920}));
  // Index 0 is the bottom-left corner and index 2 the top-right one, diagonally opposite.
  const auto corners = corner.GetWorldCorners();
  ExpectNear(ToScreen(corners[0]), {490, 860}, 1e-2f, "bottom left");
  ExpectNear(ToScreen(corners[2]), {540, 960}, 1e-2f, "top right");
  // The whole canvas lies on the plane set 5 in front of the camera, so a corner far from the
  // centre has that same depth.
  if (view() != nullptr) EXPECT_NEAR(camera->WorldToCameraPoint(corners[0]).z, 5, 1e-4);
}

TEST_P(CanvasTest, ScreenPointToLocalPointRoundTrips) {
  RectTransform& panel = MakeRect("Panel", root);
  panel.set_sizeDelta({300, 500});
  panel.set_anchoredPosition({-100, 250});
  // The turn makes the local axes differ from the screen's, so a conversion that merely shifted
  // and scaled the point would fail the round trip.
  panel.set_localEulerAngles({0, 0, 30});
  loop.StepFrame(1.0 / 60);

  // Some of these points lie outside the panel. The conversion works on the panel's whole plane,
  // so it succeeds there too, and containment is a separate question asked further down.
  for (Vector2 screen : {Vector2{270, 480}, Vector2{10, 20}, Vector2{500, 900}, Vector2{220, 605}}) {
    Vector2 local;
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(panel, screen, view(), local));
    ExpectNear(ToScreen(panel.TransformPoint(Vector3{local})), screen, 1e-2f, "round trip");
  }
  // The panel's pivot sits 100 canvas units (50 px) left of and 250 units
  // (125 px) above the screen centre.
  Vector2 local;
  ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(panel, {220, 605}, view(), local));
  ExpectNear(local, {0, 0}, 1e-2f, "pivot");
  EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(panel, {220, 605}, view()));
  // The panel is 150 x 250 pixels, so no corner is farther than about 146 pixels from its pivot,
  // while this point is over 600 away.
  EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(panel, {10, 20}, view()));
}

INSTANTIATE_TEST_SUITE_P(
    Modes, CanvasTest, ::testing::Values(Canvas::RenderMode::ScreenSpaceOverlay, Canvas::RenderMode::ScreenSpaceCamera),
    [](const auto& info) { return info.param == Canvas::RenderMode::ScreenSpaceOverlay ? "Overlay" : "Camera"; });

struct ChildSpec {
  float preferred_height;
  float flexible_height;
};
struct VerticalCase {
  const char* name;
  TextAnchor alignment;
  bool force_expand_height;
  std::vector<ChildSpec> children;
  // Upper-left corner (x right, y down from the group's top) and size.
  std::vector<LayoutSlot> expected;
};

// The fixture holds no canvas: these cases drive the group directly and never step a frame.
class VerticalGroupTest : public ::testing::TestWithParam<VerticalCase> {
 protected:
  LogCapture log;
  PlayerLoop loop;
};

TEST_P(VerticalGroupTest, PlacesChildrenAsTheTableSays) {
  const VerticalCase& c = GetParam();
  RectTransform& group_rect = MakeRect("Group");
  group_rect.set_sizeDelta({200, 400});
  auto& group = group_rect.gameObject().AddComponent<VerticalLayoutGroup>();
  // The order is left, right, top, bottom, as the expected slots show: children start at x = 10
  // and y = 30 and are 200 - 10 - 20 = 170 wide.
  group.set_padding({10, 20, 30, 40});
  group.set_spacing(5);
  group.set_childAlignment(c.alignment);
  group.set_childControlWidth(true);
  group.set_childControlHeight(true);
  // Gives the children the full inner width, which is why the expected widths are all 170 although
  // no width is set on an element.
  group.set_childForceExpandWidth(true);
  group.set_childForceExpandHeight(c.force_expand_height);
  std::vector<RectTransform*> children;
  for (std::size_t i = 0; i < c.children.size(); ++i) {
    RectTransform& child = MakeRect("Child" + std::to_string(i), &group_rect);
    auto& element = child.gameObject().AddComponent<LayoutElement>();
    element.set_preferredHeight(c.children[i].preferred_height);
    element.set_flexibleHeight(c.children[i].flexible_height);
    children.push_back(&child);
  }
  // An inactive child and an ignored one take no room.
  MakeRect("Hidden", &group_rect).gameObject().SetActive(false);
  RectTransform& free = MakeRect("Free", &group_rect);
  free.gameObject().AddComponent<LayoutElement>().set_ignoreLayout(true);
  // Any position the group would not choose itself will do. It is read back at the end to prove
  // that the ignored child was left alone.
  free.set_anchoredPosition({7, 7});

  LayoutRebuilder::ForceRebuildLayoutImmediate(group_rect);

  // Read after the rebuild, in the group's own space, where the origin is the pivot and not the
  // top-left corner. The loop below subtracts it to get offsets comparable with the table.
  const Rect area = group_rect.rect();
  for (std::size_t i = 0; i < children.size(); ++i) {
    const Rect r = children[i]->rect();
    // A child's rect is relative to its own pivot, so the pivot's position has to be added before
    // comparing with the group's edges.
    const Vector3 pivot = children[i]->localPosition();
    // The child's rect in the group's local space, as top-left offsets.
    const float left = pivot.x + r.x - area.x;
    // Local y grows upward while the table counts down from the top, so the child's upper edge is
    // subtracted from the group's.
    const float top = area.yMax() - (pivot.y + r.yMax());
    EXPECT_NEAR(left, c.expected[i].x, 1e-3) << "child " << i;
    EXPECT_NEAR(top, c.expected[i].y, 1e-3) << "child " << i;
    EXPECT_NEAR(r.width, c.expected[i].width, 1e-3) << "child " << i;
    EXPECT_NEAR(r.height, c.expected[i].height, 1e-3) << "child " << i;
  }
  EXPECT_EQ(free.anchoredPosition(), (Vector2{7, 7}));
}

// Stacked adds height and spacing in turn: 30, then 30 + 50 + 5 = 85, then 85 + 60 + 5 = 150.
// BottomAligned ends at 400 - 40 = 360 and its content is 50 + 5 + 60 = 115 high, so it starts at
// 245. Flexible adds 75 and 150 to the preferred 50s, giving 125 and 200. ForceExpand splits the
// same 225 evenly although both flexible heights are 0: 50 + 112.5 = 162.5.
INSTANTIATE_TEST_SUITE_P(Table, VerticalGroupTest,
                         ::testing::Values(VerticalCase{"Stacked",
                                                        TextAnchor::UpperLeft,
                                                        false,
                                                        {{50, 0}, {60, 0}, {70, 0}},
                                                        {{10, 30, 170, 50}, {10, 85, 170, 60}, {10, 150, 170, 70}}},
                                           VerticalCase{"BottomAligned",
                                                        TextAnchor::LowerLeft,
                                                        false,
                                                        {{50, 0}, {60, 0}},
                                                        {{10, 245, 170, 50}, {10, 300, 170, 60}}},
                                           // 400 - 70 padding - 5 spacing - 100 preferred leaves 225, shared 1:2.
                                           VerticalCase{"Flexible",
                                                        TextAnchor::UpperLeft,
                                                        false,
                                                        {{50, 1}, {50, 2}},
                                                        {{10, 30, 170, 125}, {10, 160, 170, 200}}},
                                           VerticalCase{"ForceExpand",
                                                        TextAnchor::UpperLeft,
                                                        true,
                                                        {{50, 0}, {50, 0}},
                                                        {{10, 30, 170, 162.5f}, {10, 197.5f, 170, 162.5f}}}),
                         [](const auto& info) { return std::string(info.param.name); });

// The local position and the anchored position are two views of one pose: writing either updates
// the other, and a parent's resize keeps the anchored one.
TEST(RectTransformPose, MovingTheTransformMovesTheAnchoredPosition) {
  LogCapture log;
  PlayerLoop loop;
  RectTransform& parent = MakeRect("Parent");
  parent.set_sizeDelta({200, 100});
  RectTransform& child = MakeRect("Child", &parent);
  child.set_anchorMin({1, 0});
  child.set_anchorMax({1, 0});
  child.set_anchoredPosition({-10, 5});
  // The anchor is the parent's lower-right corner, (100, -50) from its centred pivot; adding (-10,
  // 5) gives (90, -45).
  EXPECT_EQ(child.localPosition(), (Vector3{90, -45, 0}));

  child.set_localPosition({50, 0, 0});  // as a tween would
  EXPECT_EQ(child.anchoredPosition(), (Vector2{-50, 50}));
  parent.set_sizeDelta({300, 100});  // the anchors follow the parent's edge
  // The right edge moved from 100 to 150, and the anchored x of -50 was kept, so the child lands
  // at 100.
  EXPECT_EQ(child.localPosition(), (Vector3{100, 0, 0}));

  // Splits the anchors across the parent's full width, so the size delta now counts from 300 and
  // not from 0.
  child.set_anchorMin({0, 0});
  child.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 120);
  EXPECT_FLOAT_EQ(child.rect().width, 120);
  // The width asked for is stored as a difference from the anchored span: 120 - 300 = -180.
  EXPECT_FLOAT_EQ(child.sizeDelta().x, -180);
}

// A resize re-places every rect below, each in its own parent's new rect:
// a middle rect inset and off-centre gives its child another rect than the
// root's.
TEST(RectTransformPose, AResizePlacesEachRectInItsParentsNewRect) {
  LogCapture log;
  PlayerLoop loop;
  RectTransform& root = MakeRect("Root");
  root.set_sizeDelta({200, 100});
  RectTransform& middle = MakeRect("Middle", &root);
  middle.set_layout(AnchoredRect::Stretch());
  middle.set_pivot({0, 1});
  // The offsets are set after the pivot, so they fix the edges whatever the pivot change did to
  // them.
  middle.set_offsetMin({20, 10});
  middle.set_offsetMax({-60, -5});
  RectTransform& leaf = MakeRect("Leaf", &middle);
  leaf.set_anchorMin({1, 1});
  leaf.set_anchorMax({1, 1});
  leaf.set_sizeDelta({10, 10});
  RectTransform& deepest = MakeRect("Deepest", &leaf);
  deepest.set_anchorMin({0.5f, 0});
  deepest.set_anchorMax({0.5f, 0});

  // Resized after the whole chain exists, with no frame stepped: the new positions must reach all
  // three levels from this call alone.
  root.set_sizeDelta({400, 300});
  for (const RectTransform* rect : {&middle, &leaf, &deepest}) {
    // The cast holds because every rect in this chain was parented to another one made by
    // MakeRect.
    const auto* parent = static_cast<const RectTransform*>(rect->parent());
    const Vector2 placed = rect->layout().Place(parent->rect()).pivot_position;
    EXPECT_EQ(rect->localPosition().xy(), placed) << rect->name();
  }
  // The middle is now 400 - 20 - 60 = 320 wide. Placed in the old root it was 120 wide, so a stale
  // rect would leave the leaf at x = 120.
  EXPECT_EQ(leaf.localPosition().xy(), (Vector2{320, 0})) << "the middle's top-right corner from its top-left pivot";
}

TEST(CanvasLayoutEachFrame, GroupsUnderACanvasFollowNewChildren) {
  LogCapture log;
  PlayerLoop loop;
  RectTransform& root = MakeRect("Canvas");
  root.gameObject().AddComponent<Canvas>();
  auto& group = root.gameObject().AddComponent<HorizontalLayoutGroup>();
  // With expansion on, spare width would be shared out between the children and the distance
  // checked below would no longer be width plus spacing.
  group.set_childForceExpandWidth(false);
  group.set_spacing(10);
  RectTransform& a = MakeRect("A", &root);
  a.set_sizeDelta({40, 40});
  // Lets the group settle with one child, so the next frame has to notice the second and not just
  // run a first layout.
  loop.StepFrame(1.0 / 60);
  RectTransform& b = MakeRect("B", &root);
  b.set_sizeDelta({40, 40});
  loop.StepFrame(1.0 / 60);
  // Equal widths and pivots make the distance one width plus the spacing, 40 + 10, wherever the
  // group starts.
  EXPECT_FLOAT_EQ(b.localPosition().x - a.localPosition().x, 50);
}

// A 100 x 100 screen whose canvas holds one image, and the frames it draws.
struct ImageOnCanvas {
  // Static because it runs while the members are still being initialised; it takes the loop as an
  // argument and touches no other member.
  static RectTransform& CanvasChild(PlayerLoop& loop) {
    loop.Service<RenderSystem>().set_screen_size({100, 100});
    RectTransform& root = MakeRect("Canvas");
    root.gameObject().AddComponent<Canvas>();
    return MakeRect("Image", &root);
  }
  // Steps before building, so a property set just before the call shows in the returned list.
  const DrawList& Frame() {
    loop.StepFrame(1.0 / 60);
    return loop.Service<RenderSystem>().BuildFrame();
  }

  LogCapture log;
  PlayerLoop loop;
  // Must stay below the loop, which it uses, and above the image, which is added to its object.
  // Members are initialised in declaration order, whatever order an initialiser would need.
  RectTransform& rect = CanvasChild(loop);
  Image& image = rect.gameObject().AddComponent<Image>();
};

// Measures the fill by area, which works for bars and pie shapes alike. The stretched image covers
// the 100 x 100 canvas, so the expected area is the amount times 10000: a turn of 0.125 leaves
// 1250.
TEST(ImageFill, FillAmountShrinksTheDrawnArea) {
  ImageOnCanvas on;
  on.rect.set_layout(AnchoredRect::Stretch());
  Image& image = on.image;
  image.set_type(Image::Type::Filled);

  struct FillCase {
    Image::FillMethod method;
    Image::Origin origin;
    float amount;
    float area;
  };
  for (const FillCase& c : {FillCase{Image::FillMethod::Horizontal, Image::Origin::Left, 0.25f, 2500},
                            FillCase{Image::FillMethod::Vertical, Image::Origin::Top, 0.5f, 5000},
                            FillCase{Image::FillMethod::Radial360, Image::Origin::Bottom, 0.5f, 5000},
                            FillCase{Image::FillMethod::Radial360, Image::Origin::Right, 0.125f, 1250},
                            FillCase{Image::FillMethod::Radial360, Image::Origin::Top, 1, 10000},
                            FillCase{Image::FillMethod::Radial360, Image::Origin::Left, 0, 0}}) {
    image.set_fillMethod(c.method);
    image.set_fillOrigin(c.origin);
    image.set_fillAmount(c.amount);
    const DrawList& frame = on.Frame();
    float area = 0;
    const auto& v = frame.vertices();
    const auto& idx = frame.indices();
    // Writing the bound as i + 2 keeps it right for an empty index list, where size() - 2 would
    // wrap around. A fill of 0 needs that, as it should draw no area.
    for (std::size_t i = 0; i + 2 < idx.size(); i += 3) {
      const Vector2 p = v[idx[i]].position, q = v[idx[i + 1]].position, r = v[idx[i + 2]].position;
      // Half the cross product of two edges is the triangle's area. The absolute value makes the
      // winding irrelevant, but overlapping triangles would be counted twice.
      area += std::fabs((q.x - p.x) * (r.y - p.y) - (r.x - p.x) * (q.y - p.y)) / 2;
    }
    EXPECT_NEAR(area, c.area, 1) << "method " << static_cast<int>(c.method) << " amount " << c.amount;
  }
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// The distinct (position, texture coordinate) pairs along one axis of what
// the frame draws, from its lowest position.
std::vector<std::pair<float, float>> AxisStops(const DrawList& frame, bool vertical) {
  std::vector<std::pair<float, float>> stops;
  for (const auto& vertex : frame.vertices())
    stops.emplace_back(vertical ? vertex.position.y : vertex.position.x, vertical ? vertex.uv.y : vertex.uv.x);
  // Sorting brings equal pairs together, which unique needs, and puts the lowest position first
  // for the origin. Pairs with one position but different texture coordinates stay apart.
  std::sort(stops.begin(), stops.end());
  stops.erase(std::unique(stops.begin(), stops.end()), stops.end());
  const float origin = stops.empty() ? 0 : stops.front().first;
  // Shifts positions after duplicates are removed, so that the stops start at 0 wherever the image
  // sits on the canvas.
  for (auto& stop : stops) stop.first -= origin;
  return stops;
}

using Stops = std::vector<std::pair<float, float>>;

void ExpectStops(const Stops& drawn, const Stops& expected, const std::string& what) {
  // A fatal failure returns from this helper, so the loop cannot index past the shorter list; the
  // calling test carries on with its next case.
  ASSERT_EQ(drawn.size(), expected.size()) << what;
  for (std::size_t i = 0; i < drawn.size(); ++i) {
    EXPECT_NEAR(drawn[i].first, expected[i].first, 1e-3) << what << " stop " << i;
    EXPECT_NEAR(drawn[i].second, expected[i].second, 1e-5) << what << " stop " << i;
  }
}

// The texture coordinates of the cuts come from the border alone: 2 / 10 = 0.2 and (10 - 4) / 10 =
// 0.6 across, 0.3 and 0.9 up. At width 80 the cuts lie at 2 and 80 - 4 = 76. At width 3 the
// borders need 6, so both are halved to 1 and 2 and the cuts meet at 1; the height has room and
// keeps its borders.
TEST(ImageSliced, KeepsTheBorderAtItsSizeAndStretchesOnlyTheMiddle) {
  ImageOnCanvas on;
  Image& image = on.image;
  // Left 2, bottom 3, right 4 and top 1 texels of a 10 x 10 texture.
  image.set_sprite(Sprite::Create(Texture2D::Create(10, 10), 1.0f, {2, 3, 4, 1}));
  image.set_type(Image::Type::Sliced);

  struct SliceCase {
    Vector2 size;
    Stops across;
    Stops up;
  };
  for (const SliceCase& c : {
           SliceCase{{80, 50}, {{0, 0}, {2, 0.2f}, {76, 0.6f}, {80, 1}}, {{0, 0}, {3, 0.3f}, {49, 0.9f}, {50, 1}}},
           // Narrower than its borders: they shrink alike and the middle goes.
           SliceCase{{3, 50}, {{0, 0}, {1, 0.2f}, {1, 0.6f}, {3, 1}}, {{0, 0}, {3, 0.3f}, {49, 0.9f}, {50, 1}}},
       }) {
    on.rect.set_sizeDelta(c.size);
    const DrawList& frame = on.Frame();
    const std::string what = "width " + std::to_string(c.size.x);
    ExpectStops(AxisStops(frame, false), c.across, what + " across");
    ExpectStops(AxisStops(frame, true), c.up, what + " up");
  }
}

// A filled bar of a sliced sprite keeps its left end at its size and cuts
// the slices at the fill, instead of stretching the whole sprite.
TEST(ImageSliced, AFilledImageCutsItsSlicesAtTheFill) {
  ImageOnCanvas on;
  on.rect.set_sizeDelta({80, 50});
  Image& image = on.image;
  image.set_sprite(Sprite::Create(Texture2D::Create(10, 10), 1.0f, {2, 3, 4, 1}));
  image.set_type(Image::Type::Filled);
  image.set_fillMethod(Image::FillMethod::Horizontal);
  image.set_fillOrigin(Image::Origin::Left);

  struct FillCase {
    float amount;
    Stops across;
  };
  // Half of 80 cuts at 40, inside the middle slice that runs from 2 to 76, so the coordinate is 38
  // / 74 of the way from 0.2 to 0.6. An amount of 0.0125 cuts at 1, halfway through the left
  // border, hence 0.1 and no further stops.
  for (const FillCase& c : {
           FillCase{1, {{0, 0}, {2, 0.2f}, {76, 0.6f}, {80, 1}}},
           FillCase{0.5f, {{0, 0}, {2, 0.2f}, {40, 0.2f + 0.4f * 38 / 74}}},
           FillCase{0.0125f, {{0, 0}, {1, 0.1f}}},
       }) {
    image.set_fillAmount(c.amount);
    ExpectStops(AxisStops(on.Frame(), false), c.across, "amount " + std::to_string(c.amount));
  }
}

// Opposite borders may use up the texture but not exceed it: 6 + 5 is too much for 10 texels,
// while 5 + 5 and 4 + 6 fit exactly. A negative border is refused as well.
TEST(ImageSliced, ASpriteBorderMustFitItsRect) {
  EXPECT_THROW(Sprite::Create(Texture2D::Create(10, 10), 1.0f, {6, 0, 5, 0}), std::invalid_argument);
  EXPECT_THROW(Sprite::Create(Texture2D::Create(10, 10), 1.0f, {0, -1, 0, 0}), std::invalid_argument);
  EXPECT_NO_THROW(Sprite::Create(Texture2D::Create(10, 10), 1.0f, {5, 4, 5, 6}));
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// A column that counts its solves: shows which frames rebuilt it.
class CountingColumn : public ComponentBase<CountingColumn, HorizontalOrVerticalLayoutGroup> {
 public:
  CountingColumn() : ComponentBase(true) {}
  // Mutable because Solve is const and still has to count its calls.
  mutable int solves = 0;

 protected:
  void Solve(Vector2 size, std::span<const LayoutItem> items, std::span<LayoutSlot> slots) const override {
    ++solves;
    // Naming the base class bypasses virtual dispatch, which would call this override again
    // without end, and keeps the layout real, so the tests can check positions as well as the
    // count.
    HorizontalOrVerticalLayoutGroup::Solve(size, items, slots);
  }
};

// A canvas over a column of three rects, each asking for its height.
struct Column {
  Column() {
    loop.Service<RenderSystem>().set_screen_size({200, 400});
    root.gameObject().AddComponent<Canvas>();
    column.set_childControlHeight(true);
    // Rows keep their preferred 40 and leave free space below, without which a change of alignment
    // would move nothing.
    column.set_childForceExpandHeight(false);
    for (RectTransform* row : rows) row->gameObject().AddComponent<LayoutElement>().set_preferredHeight(40);
    // Runs the first layout here, so a test starts from a settled column and any later solve comes
    // from its own change.
    loop.StepFrame(1.0 / 60);
  }
  RectTransform& Row(const char* name) {
    RectTransform& row = MakeRect(name, &root);
    row.set_sizeDelta({50, 40});
    return row;
  }
  // Each of the three rows' place and size.
  [[nodiscard]] std::vector<std::pair<Vector3, Rect>> Placed() const {
    std::vector<std::pair<Vector3, Rect>> placed;
    // Reads the rows held in the array, including one that was switched off or reparented, so
    // results before and after a change have the same length and can be compared.
    for (const RectTransform* row : rows) placed.emplace_back(row->localPosition(), row->rect());
    return placed;
  }

  LogCapture log;
  PlayerLoop loop;
  RectTransform& root = MakeRect("Canvas");
  // The root must exist before this line and before the rows, since Row parents to it. The
  // constructor's body runs after all of them are made.
  CountingColumn& column = root.gameObject().AddComponent<CountingColumn>();
  std::array<RectTransform*, 3> rows{&Row("A"), &Row("B"), &Row("C")};
};

TEST(CanvasLayoutOnChange, AFrameWithNothingChangedRebuildsNoLayout) {
  Column c;
  // Compares against the count so far and not a fixed number, as the setup may solve more than
  // once.
  const int solves = c.column.solves;
  c.loop.StepFrames(3, 1.0 / 60);
  EXPECT_EQ(c.column.solves, solves);
  // Moving, turning and scaling a row is no layout change.
  c.rows[1]->set_localScale({2, 2, 1});
  c.rows[1]->set_localEulerAngles({0, 0, 30});
  c.loop.StepFrame(1.0 / 60);
  EXPECT_EQ(c.column.solves, solves);
}

struct LayoutChangeCase {
  const char* label;
  // A plain function pointer is enough because the table's lambdas capture nothing.
  void (*change)(Column&);
};

class CanvasLayoutChange : public ::testing::TestWithParam<LayoutChangeCase> {};

// The frame after a change lays the column out as a full rebuild does, and
// the next frame rebuilds nothing.
TEST_P(CanvasLayoutChange, IsLaidOutAtTheNextFrame) {
  Column c;
  const auto before = c.Placed();
  GetParam().change(c);
  c.loop.StepFrame(1.0 / 60);
  const auto framed = c.Placed();
  // Guards the table itself: a change without visible effect would pass the comparison below even
  // if the frame had ignored it.
  EXPECT_NE(framed, before) << "the change moved nothing";
  // The forced rebuild serves as the reference answer, which spares each case its own expected
  // positions.
  LayoutRebuilder::ForceRebuildLayoutImmediate(c.root);
  EXPECT_EQ(framed, c.Placed());
  // Taken after the forced rebuild, whose solves must not be charged to the next frame.
  const int solves = c.column.solves;
  c.loop.StepFrame(1.0 / 60);
  EXPECT_EQ(c.column.solves, solves);
}

INSTANTIATE_TEST_SUITE_P(
    Table, CanvasLayoutChange,
    ::testing::Values(
        LayoutChangeCase{"PreferredHeight",
                         [](Column& c) { c.rows[0]->GetComponent<LayoutElement>()->set_preferredHeight(90); }},
        LayoutChangeCase{"IgnoredRow",
                         [](Column& c) { c.rows[0]->GetComponent<LayoutElement>()->set_ignoreLayout(true); }},
        LayoutChangeCase{"Spacing", [](Column& c) { c.column.set_spacing(12); }},
        LayoutChangeCase{"Padding",
                         [](Column& c) {
                           // The third value is the top padding, so the rows move down by 30.
                           c.column.set_padding({0, 0, 30, 0});
                         }},
        LayoutChangeCase{"Alignment", [](Column& c) { c.column.set_childAlignment(TextAnchor::LowerLeft); }},
        LayoutChangeCase{"RowAdded",
                         [](Column& c) {
                           // The new row goes first because Placed looks at the original three;
                           // added last, below them, it would not push them down.
                           RectTransform& row = c.Row("D");
                           row.gameObject().AddComponent<LayoutElement>().set_preferredHeight(40);
                           row.SetAsFirstSibling();
                         }},
        LayoutChangeCase{"RowSwitchedOff", [](Column& c) { c.rows[0]->gameObject().SetActive(false); }},
        LayoutChangeCase{"ElementSwitchedOff",
                         [](Column& c) { c.rows[1]->GetComponent<LayoutElement>()->set_enabled(false); }},
        LayoutChangeCase{"ElementRemoved",
                         [](Column& c) { Object::DestroyImmediate(c.rows[1]->GetComponent<LayoutElement>()); }},
        LayoutChangeCase{"RowMovedFirst", [](Column& c) { c.rows[2]->SetAsFirstSibling(); }},
        LayoutChangeCase{"RowMovedElsewhere", [](Column& c) { c.rows[0]->SetParent(c.rows[2], false); }},
        LayoutChangeCase{"RowResized",
                         [](Column& c) {
                           // Keeps the height at 40 and widens the row from 50 to 80.
                           c.rows[0]->set_sizeDelta({80, 40});
                         }},
        LayoutChangeCase{"ScreenResized",
                         [](Column& c) {
                           // Touches no object in the column, so the change has to reach it
                           // through the canvas taking the new screen size.
                           c.loop.Service<RenderSystem>().set_screen_size({200, 300});
                         }}),
    [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace engine

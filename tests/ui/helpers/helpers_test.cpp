/*
 * Runs the safe-area screen, the two filtered raycasters, the text counter and the rounded sprite
 * painter, and compares what they leave behind. Each test makes its own PlayerLoop before any
 * object, so no scene is shared between tests. Taps go the whole way: a pointer event is queued in
 * Input, StepFrame runs it, and PointerRecorder components write what reached them into a log. The
 * filters are small fakes that count calls or list sizes, which shows when and with what a
 * raycaster calls them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/render/shape_painter.h"
#include "engine/render/texture_2d.h"
#include "engine/runtime/player_loop.h"
#include "engine/runtime/world.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/canvas.h"
#include "engine/ui/collider.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "engine/ui/ui_test_objects.h"
#include "ui/helpers/filtered_raycasters.h"
#include "ui/helpers/prefab_building.h"
#include "ui/helpers/screen_with_safe_area.h"
#include "ui/helpers/text_value_animator.h"

namespace ui::helpers {
namespace {

class TopBar final : public engine::ComponentBase<TopBar, ScreenWithSafeArea> {};

// The expected values follow one rule: inset divided by the canvas scale, less an overlap of 30,
// not below zero, then negated. An inset of 132 at scale 2 gives 66 - 30 = 36, so -36; 40 at scale
// 2 gives 20, which the overlap swallows, so 0; 100 at scale 1 gives -70.
struct SafeAreaCase {
  float inset;
  float scale;
  bool useOffset;
  float expected;
};

TEST(ScreenWithSafeAreaTest, MovesTheAnchorOnlyForInsetsDeeperThanTheOverlap) {
  engine::PlayerLoop loop;
  const SafeAreaCase cases[] = {
      {132, 2, false, -36}, {40, 2, false, 0}, {0, 2, false, 0}, {132, 2, true, -36}, {100, 1, true, -70}};
  for (const auto& c : cases) {
    engine::RectTransform& root = engine::MakeRect("Canvas");
    root.gameObject().AddComponent<engine::Canvas>().set_scaleFactor(c.scale);
    engine::RectTransform& screenRect = engine::MakeRect("Screen", &root);
    auto& screen = screenRect.gameObject().AddComponent<TopBar>();
    engine::RectTransform& anchor = engine::MakeRect("Anchor", &screenRect);
    // No case expects 99 in y, so a 0 afterwards shows that y was written and not left alone; the
    // 7 shows that x was kept.
    anchor.set_anchoredPosition({7, 99});
    screen.safeAreaAnchor = &anchor;
    screen.safeAreaUseOffset = c.useOffset;
    screen.SetSafeAreaOffset(c.inset);
    if (c.useOffset) {
      EXPECT_FLOAT_EQ(anchor.offsetMax().y, c.expected) << c.inset;
    } else {
      EXPECT_FLOAT_EQ(anchor.anchoredPosition().y, c.expected) << c.inset;
      EXPECT_FLOAT_EQ(anchor.anchoredPosition().x, 7);
    }
  }
}

// Empties the list and counts its calls, so a test can tell a filter that dropped everything from
// one that was not asked.
class DropEverything final : public IRaycastFilter {
 public:
  void Perform(std::vector<engine::RaycastResult>& hits) override {
    ++calls;
    hits.clear();
  }
  int calls = 0;
};

// One parameter of the suite below. The name becomes part of the test's name, so it must be unique
// and without spaces.
struct RaycasterCase {
  const char* name;
  bool withFilter;
  std::vector<std::string> expected;
};

class FilteredRaycasterTest : public ::testing::TestWithParam<RaycasterCase> {};

TEST_P(FilteredRaycasterTest, AFilterEditsWhatATapReaches) {
  engine::PlayerLoop loop;
  loop.Service<engine::World>();
  std::vector<std::string> log;
  engine::RectTransform& canvasRect = engine::MakeRect("Canvas");
  canvasRect.gameObject().AddComponent<engine::Canvas>();
  auto& raycaster = canvasRect.gameObject().AddComponent<FilteredGraphicRaycaster>();
  engine::RectTransform& target = engine::MakeRect("Target", &canvasRect);
  target.set_layout(engine::AnchoredRect::Stretch());
  target.gameObject().AddComponent<engine::Image>();
  target.gameObject().AddComponent<engine::PointerRecorder>(&log);
  const auto filter = std::make_shared<DropEverything>();
  if (GetParam().withFilter) raycaster.SetFilter(filter);
  engine::Input& input = loop.Service<engine::Input>();
  input.QueuePointer({20, 20}, true);
  loop.StepFrame(1.0 / 60);
  input.QueuePointer({20, 20}, false);
  loop.StepFrame(1.0 / 60);
  EXPECT_EQ(log, GetParam().expected);
  EXPECT_EQ(filter->calls > 0, GetParam().withFilter);
}

INSTANTIATE_TEST_SUITE_P(Filters, FilteredRaycasterTest,
                         ::testing::Values(RaycasterCase{"WithoutFilterLikeThePlainRaycaster",
                                                         false,
                                                         {"Target:enter", "Target:down", "Target:up", "Target:click"}},
                                           RaycasterCase{"FilterThatDropsEveryHit", true, {}}),
                         [](const auto& info) { return std::string(info.param.name); });

// Drops the hits on one object, as the tutorial's filter drops the
// objects a step does not allow, and notes how long each list was.
class DropObject final : public IRaycastFilter {
 public:
  explicit DropObject(std::string name) : name_(std::move(name)) {}
  void Perform(std::vector<engine::RaycastResult>& hits) override {
    sizes.push_back(hits.size());
    // A dropped hit keeps its place with a null object, so the list's length stays the same.
    // Entries that already hold no object are passed over, as they have no name to compare.
    for (engine::RaycastResult& hit : hits)
      if (hit.gameObject && hit.gameObject->name() == name_) hit.gameObject = nullptr;
  }
  std::vector<std::size_t> sizes;

 private:
  std::string name_;
};

// Both spheres stand at x = y = 0 and the tap is at the middle of the 200 x 100 screen, so one ray
// meets both. The camera is at z = -10, which puts Ball 10 away and Crate 13 away: Ball comes
// first until a filter drops it.
TEST(FilteredPhysicsRaycasterTest, WithoutAFilterItIsThePlainRaycasterAndAFilterEditsTheWholeList) {
  engine::PlayerLoop loop;
  loop.Service<engine::World>();
  loop.Service<engine::RenderSystem>().set_screen_size({200, 100});
  std::vector<std::string> log;
  engine::GameObject* cameraObject = engine::GameObject::Create("Camera");
  cameraObject->transform().set_position({0, 0, -10});
  cameraObject->AddComponent<engine::Camera>().set_orthographicSize(2.5f);
  auto& raycaster = cameraObject->AddComponent<FilteredPhysicsRaycaster>();
  for (const auto& [name, z] : {std::pair{"Ball", 0.0f}, std::pair{"Crate", 3.0f}}) {
    engine::GameObject* object = engine::GameObject::Create(name);
    object->transform().set_position({0, 0, z});
    object->AddComponent<engine::SphereCollider>();
    object->AddComponent<engine::PointerRecorder>(&log);
  }
  const auto tap = [&loop] {
    engine::Input& input = loop.Service<engine::Input>();
    input.QueuePointer({100, 50}, true);
    loop.StepFrame(1.0 / 60);
    input.QueuePointer({100, 50}, false);
    loop.StepFrame(1.0 / 60);
  };
  engine::PointerEventData data;
  data.position = {100, 50};
  std::vector<engine::RaycastResult> plain;
  raycaster.Raycast(data, plain);
  ASSERT_EQ(plain.size(), 2u);
  EXPECT_EQ(plain[0].gameObject->name(), "Ball");

  const auto filter = std::make_shared<DropObject>("Ball");
  raycaster.SetFilter(filter);
  std::vector<engine::RaycastResult> list(1);  // what an earlier raycaster put there
  raycaster.Raycast(data, list);
  // One entry from before plus the two hits makes 3: the filter gets the whole list, not only this
  // raycaster's share. The check stands before the tap, as further raycasts would add sizes.
  EXPECT_EQ(filter->sizes, std::vector<std::size_t>{3});
  tap();
  EXPECT_EQ(log, (std::vector<std::string>{"Crate:enter", "Crate:down", "Crate:up", "Crate:click"}));
  raycaster.SetFilter(nullptr);
  log.clear();
  tap();
  // Only the clicks are compared, since the pointer starts this tap still over Crate and the log
  // may also hold the change of hover.
  EXPECT_THAT(log, ::testing::Contains("Ball:click"));
  EXPECT_THAT(log, ::testing::Not(::testing::Contains("Crate:click")));
}

TEST(TextValueAnimatorTest, CountsFromTheShownValueAndRestartsMidWay) {
  engine::PlayerLoop loop;
  loop.Service<engine::World>();
  engine::RectTransform& rect = engine::MakeRect("Coins");
  auto& label = rect.gameObject().AddComponent<engine::TextLabel>();
  // Not a number, so the count has to start from 0.
  label.set_text("lots");
  auto& animator = rect.gameObject().AddComponent<TextValueAnimator>();
  animator.duration = 1;
  animator.animationCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
  animator.AnimateValue(100);
  loop.StepFrames(30, 1.0 / 60);
  // 30 frames of 1/60 s are half of the 1 s duration, and the linear curve then gives about 50;
  // the wide bounds leave room for a frame more or less.
  const int midway = std::stoi(label.text());
  EXPECT_GT(midway, 30);
  EXPECT_LT(midway, 70);
  animator.AnimateValue(0);
  // 70 frames last about 1.17 s, longer than the duration, so the second count has ended. Had the
  // first one gone on beside it, the label could show 100.
  loop.StepFrames(70, 1.0 / 60);
  EXPECT_EQ(label.text(), "0");
}

// The rounded rect painted small and sliced shows, texel for texel, what
// painting it whole at its size shows: the ends as they are, every middle
// texel as the stretched one.
TEST(RoundedSpriteTest, SlicedItShowsTheWholePictureTexelForTexel) {
  engine::PlayerLoop loop;
  const engine::Color fill{0.9f, 0.5f, 0.2f, 1}, edgeColor{0.3f, 0.3f, 0.3f, 1};
  struct RoundedCase {
    engine::Vector2 size;
    float radius;
    float edge;
    bool sliced;
  };
  for (const RoundedCase& c : {RoundedCase{{300, 120}, 30, 6, true}, RoundedCase{{400, 100}, 50, 4, true},
                               RoundedCase{{36, 36}, 16, 0, false}}) {
    const int width = static_cast<int>(c.size.x), height = static_cast<int>(c.size.y);
    const auto whole = engine::Texture2D::Create(width, height);
    // The edge colour goes on first and the fill is laid over all but a strip at low y. For 300 x
    // 120 with edge 6 the edge rect is {1, 1, 298, 118} and the fill {1, 7, 298, 112}. In the
    // other order the edge would cover the fill.
    if (c.edge > 0) engine::shape_painter::RoundedRect(*whole, {1, 1, c.size.x - 2, c.size.y - 2}, c.radius, edgeColor);
    engine::shape_painter::RoundedRect(*whole, {1, 1 + c.edge, c.size.x - 2, c.size.y - 2 - c.edge}, c.radius, fill);

    const auto sprite = RoundedSprite(c.size, c.radius, fill, c.edge, edgeColor);
    const engine::Texture2D& painted = *sprite->texture();
    const engine::Vector4 border = sprite->border();
    EXPECT_EQ(painted.width() * painted.height() < width * height, c.sliced) << c.size.x;
    // A texel of the whole picture and the painted one showing it.
    const auto source = [](int at, int length, int paintedLength, float low, float high) {
      // With length 10, painted length 5 and borders of 2, positions 0 and 1 stay, 8 and 9 become
      // 3 and 4, and 2 to 7 all read texel 2. An axis that was not shortened maps to itself,
      // whatever its borders.
      if (at < static_cast<int>(low) || paintedLength == length) return at;
      if (at >= length - static_cast<int>(high)) return at - (length - paintedLength);
      return static_cast<int>(low);
    };
    int differing = 0;
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        const int px = source(x, width, painted.width(), border.x, border.z);
        const int py = source(y, height, painted.height(), border.y, border.w);
        if (!(painted.GetPixel(px, py) == whole->GetPixel(x, y))) ++differing;
      }
    EXPECT_EQ(differing, 0) << c.size.x << " x " << c.size.y;
  }
}

}  // namespace
}  // namespace ui::helpers

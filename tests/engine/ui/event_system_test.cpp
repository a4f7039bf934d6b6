/*
 * Checks which object receives pointer events when sprites with colliders and canvas graphics
 * compete for the same screen point. Tests queue pointer input and step the loop; handlers append
 * "name:event" strings to one shared log, and the order of that log is what gets compared. Hover
 * state survives from one tap to the next, so a second tap can begin with an exit from the first
 * tap's target. Further tests call the raycast directly, filter its hits, or inspect the draw
 * list.
 */
#include "engine/ui/event_system.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/render/sorting_layer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/runtime/log.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/collider_2d.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/image.h"
#include "engine/ui/physics_2d_raycaster.h"
#include "ui_test_objects.h"

namespace engine {
namespace {

// A board camera looking at world objects with 2D colliders, and an
// overlay canvas holding a full-screen button that starts inactive.
class ClickRoutingTest : public ::testing::Test {
 protected:
  // The bottle and the overlay cover the same screen point. The overlay stays inactive until a
  // test switches it on, so the bottle is reachable by default.
  ClickRoutingTest() {
    GameObject* camera_object = GameObject::Create("Camera");
    camera_object->transform().set_position({0, 0, -10});
    camera = &camera_object->AddComponent<Camera>();
    camera_object->AddComponent<Physics2DRaycaster>();

    bottle = MakeWorldObject("Bottle", {1, 2, 0}, "Bottle");

    RectTransform& canvas_rect = MakeRect("Canvas");
    canvas = &canvas_rect.gameObject().AddComponent<Canvas>();
    canvas->set_sortingLayerName("UI");
    canvas_rect.gameObject().AddComponent<GraphicRaycaster>();
    RectTransform& overlay_rect = MakeRect("Overlay", &canvas_rect);
    overlay_rect.set_layout(AnchoredRect::Stretch());
    overlay_rect.gameObject().AddComponent<Image>();
    overlay_rect.gameObject().AddComponent<Button>().onClick().Listen([this] { log.push_back("Overlay:onClick"); });
    overlay = &overlay_rect.gameObject();
    overlay->SetActive(false);
  }

  GameObject* MakeWorldObject(const std::string& name, Vector3 position, const std::string& layer) {
    GameObject* object = GameObject::Create(name);
    object->transform().set_position(position);
    // The recorder and collider draw nothing; the sprite's sorting layer is what ranks this
    // object's hit against others at the same place.
    object->AddComponent<SpriteRenderer>().set_sortingLayerName(layer);
    // Reaches 0.5 to each side and 1 up and down, so the bottle at (1, 2) covers x 0.5 to 1.5 and
    // y 1 to 3.
    object->AddComponent<BoxCollider2D>().set_size({1, 2});
    object->AddComponent<PointerRecorder>(&log);
    return object;
  }

  // Press and release get a frame each, so the press has been handled before the release arrives.
  void Tap(Vector2 screen) {
    Input& input = loop.Service<Input>();
    input.QueuePointer(screen, true);
    loop.StepFrame(1.0 / 60);
    input.QueuePointer(screen, false);
    loop.StepFrame(1.0 / 60);
  }
  // Uses the transform alone, so it also works for objects that are inactive or have their
  // collider disabled.
  Vector2 ScreenOf(const GameObject& object) const {
    return camera->WorldToScreenPoint(object.transform().position()).xy();
  }

  LogCapture capture;
  PlayerLoop loop;
  std::vector<std::string> log;
  Camera* camera = nullptr;
  GameObject* bottle = nullptr;
  Canvas* canvas = nullptr;
  GameObject* overlay = nullptr;
};

TEST_F(ClickRoutingTest, ClickOnASpriteReachesItsCollidersHandler) {
  Tap(ScreenOf(*bottle));
  EXPECT_EQ(log, (std::vector<std::string>{"Bottle:enter", "Bottle:down", "Bottle:up", "Bottle:click"}));
}

TEST_F(ClickRoutingTest, ClickBesideTheSpriteReachesNothing) {
  Tap(ScreenOf(*bottle) + Vector2{80, 0});  // 80 px is 0.83 units: outside a 1-wide box
  EXPECT_TRUE(log.empty());
}

TEST_F(ClickRoutingTest, OverlayButtonInTheWayTakesTheClick) {
  overlay->SetActive(true);
  Tap(ScreenOf(*bottle));
  // The exact match also shows that the bottle gets no enter, down or up while it is covered.
  EXPECT_EQ(log, (std::vector<std::string>{"Overlay:onClick"}));
}

TEST_F(ClickRoutingTest, OverlayThatDoesNotBlockRaycastsLetsTheClickThrough) {
  overlay->SetActive(true);
  overlay->AddComponent<CanvasGroup>().set_blocksRaycasts(false);
  Tap(ScreenOf(*bottle));
  EXPECT_EQ(log.back(), "Bottle:click");
  EXPECT_EQ(std::count(log.begin(), log.end(), "Overlay:onClick"), 0);
}

TEST_F(ClickRoutingTest, NonInteractableButtonStillBlocksButDoesNotClick) {
  overlay->SetActive(true);
  // Unlike blocksRaycasts, this leaves the button in the hit list: it absorbs the tap without
  // raising onClick, and the bottle below hears nothing.
  overlay->AddComponent<CanvasGroup>().set_interactable(false);
  Tap(ScreenOf(*bottle));
  EXPECT_TRUE(log.empty());
}

// One way to keep the bottle from hearing a tap. The name becomes the test's suffix, and silence
// is a plain function pointer, so its lambdas can't capture.
struct Silenced {
  const char* name;
  void (*silence)(GameObject& bottle);
};
// The base fixture already derives from ::testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second Test base.
class ClickRoutingSilencedTest : public ClickRoutingTest, public ::testing::WithParamInterface<Silenced> {};

TEST_P(ClickRoutingSilencedTest, InactiveHandlerReceivesNothing) {
  GetParam().silence(*bottle);
  Tap(ScreenOf(*bottle));
  EXPECT_TRUE(log.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Ways, ClickRoutingSilencedTest,
    ::testing::Values(
        Silenced{"InactiveObject", [](GameObject& b) { b.SetActive(false); }},
        Silenced{"DisabledHandler", [](GameObject& b) { b.GetComponent<PointerRecorder>()->set_enabled(false); }},
        Silenced{"DisabledCollider", [](GameObject& b) { b.GetComponent<BoxCollider2D>()->set_enabled(false); }},
        Silenced{"InactiveParent",
                 [](GameObject& b) {
                   // The bottle's own active flag stays on here; it goes quiet because its parent
                   // is inactive.
                   GameObject* parent = GameObject::Create("Parent");
                   b.transform().SetParent(&parent->transform());
                   parent->SetActive(false);
                 }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ClickRoutingTest, FilterThatDropsEveryHitBlocksTheClick) {
  overlay->SetActive(true);
  // A filter edits the hit list in place before a target is chosen. With the list emptied, neither
  // the overlay nor the bottle gets an event.
  PlayerLoop::Current().Service<EventSystem>().AddRaycastFilter([](std::vector<RaycastResult>& hits) { hits.clear(); });
  Tap(ScreenOf(*bottle));
  EXPECT_TRUE(log.empty());
}

TEST_F(ClickRoutingTest, FilterCanLetOneObjectThroughTheOverlay) {
  overlay->SetActive(true);
  // The id is kept because RemoveRaycastFilter needs it to restore normal routing for the second
  // tap.
  const auto id =
      PlayerLoop::Current().Service<EventSystem>().AddRaycastFilter([this](std::vector<RaycastResult>& hits) {
        std::erase_if(hits, [this](const RaycastResult& r) { return r.gameObject.get() != bottle; });
      });
  Tap(ScreenOf(*bottle));
  EXPECT_EQ(log.back(), "Bottle:click");
  log.clear();
  PlayerLoop::Current().Service<EventSystem>().RemoveRaycastFilter(id);
  Tap(ScreenOf(*bottle));
  // The pointer still hovered over the bottle after the first tap. With the filter gone the
  // overlay is on top, so the bottle is left first and the button then clicks.
  EXPECT_EQ(log, (std::vector<std::string>{"Bottle:exit", "Overlay:onClick"}));
}

TEST_F(ClickRoutingTest, HigherSortingLayerIsHitFirst) {
  // Three equal boxes share one place, and this one is created neither first nor last, so winning
  // by creation order is ruled out in both directions.
  GameObject* selected = MakeWorldObject("Selected", {1, 2, 0}, "Selection");
  // Registered after the bottle, and a lower layer again: only layers decide.
  MakeWorldObject("Below", {1, 2, 0}, "Default");
  Tap(ScreenOf(*selected));
  EXPECT_EQ(log.back(), "Selected:click");
  EXPECT_EQ(std::count(log.begin(), log.end(), "Bottle:click"), 0);
}

TEST_F(ClickRoutingTest, ReleaseOverAnotherObjectIsNoClick) {
  GameObject* other = MakeWorldObject("Other", {-1, -2, 0}, "Bottle");
  Input& input = loop.Service<Input>();
  input.QueuePointer(ScreenOf(*bottle), true);
  loop.StepFrame(1.0 / 60);
  // The object that was pressed gets the up event, even though the pointer is now elsewhere. A
  // click needs press and release on the same object, so neither gets one.
  input.QueuePointer(ScreenOf(*other), false);
  loop.StepFrame(1.0 / 60);
  EXPECT_EQ(std::count(log.begin(), log.end(), "Bottle:click"), 0);
  EXPECT_EQ(std::count(log.begin(), log.end(), "Other:click"), 0);
  EXPECT_EQ(std::count(log.begin(), log.end(), "Bottle:up"), 1);
}

TEST_F(ClickRoutingTest, DragBeyondTheThresholdDragsAndStillReleases) {
  Input& input = loop.Service<Input>();
  const Vector2 start = ScreenOf(*bottle);
  input.QueuePointer(start, true);
  loop.StepFrame(1.0 / 60);
  // A move of 4 px stays under the drag threshold and leaves no entry in the log.
  input.QueuePointerMove(start + Vector2{4, 0});
  loop.StepFrame(1.0 / 60);
  // At 30 px from the start the drag begins, and begin-drag and drag arrive in the same frame. The
  // pointer is still on the bottle, about 0.31 units from its middle in a box that reaches 1 unit
  // up, so the release also counts as a click, raised before end-drag.
  input.QueuePointerMove(start + Vector2{0, 30});
  loop.StepFrame(1.0 / 60);
  input.QueuePointer(start + Vector2{0, 30}, false);
  loop.StepFrame(1.0 / 60);
  EXPECT_EQ(log, (std::vector<std::string>{"Bottle:enter", "Bottle:down", "Bottle:begin-drag", "Bottle:drag",
                                           "Bottle:up", "Bottle:click", "Bottle:end-drag"}));
}

TEST_F(ClickRoutingTest, DestroyedHandlerBetweenPressAndReleaseGetsNothing) {
  Input& input = loop.Service<Input>();
  const Vector2 at = ScreenOf(*bottle);
  input.QueuePointer(at, true);
  loop.StepFrame(1.0 / 60);
  Object::Destroy(bottle);
  // Lets the destruction take effect while the press is still held. The log is cleared afterwards,
  // so the enter and down of the press don't count.
  loop.StepFrame(1.0 / 60);
  log.clear();
  input.QueuePointer(at, false);
  loop.StepFrame(1.0 / 60);
  EXPECT_TRUE(log.empty());
}

TEST_F(ClickRoutingTest, WorldSpaceCanvasIsDrawnAndHitThroughTheCamera) {
  RectTransform& world_root = MakeRect("WorldCanvas");
  auto& world_canvas = world_root.gameObject().AddComponent<Canvas>();
  world_canvas.set_renderMode(Canvas::RenderMode::WorldSpace);
  world_canvas.set_sortingLayerName("Orders");
  world_root.gameObject().AddComponent<GraphicRaycaster>();
  world_root.set_sizeDelta({100, 100});
  // 100 canvas units at 0.01 make 1 world unit, so the badge covers x -1.5 to -0.5 and y -2.5 to
  // -1.5. The tap at (-1.3, -1.7) is inside; x -1.6 is 0.1 past the edge.
  world_root.set_localScale({0.01f, 0.01f, 1});
  world_root.set_position({-1, -2, 0});
  RectTransform& badge = MakeRect("Badge", &world_root);
  badge.set_layout(AnchoredRect::Stretch());
  badge.gameObject().AddComponent<Image>();
  badge.gameObject().AddComponent<PointerRecorder>(&log);

  Tap(camera->WorldToScreenPoint({-1.3f, -1.7f, 0}).xy());
  EXPECT_EQ(log.back(), "Badge:click");
  log.clear();
  Tap(camera->WorldToScreenPoint({-1.6f, -2, 0}).xy());  // beyond its 1x1 units
  EXPECT_EQ(log, (std::vector<std::string>{"Badge:exit"}));

  const DrawList& frame = loop.Service<RenderSystem>().BuildFrame();
  const auto drawn = std::find_if(frame.commands().begin(), frame.commands().end(), [](const DrawCommand& c) {
    return c.key.outer.layer == *SortingLayer::Find("Orders");
  });
  // Must stop the test on a miss, since the next line dereferences the iterator.
  ASSERT_NE(drawn, frame.commands().end());
  EXPECT_EQ(drawn->key.pass, 0);  // the camera's pass, not the overlay's
}

TEST_F(ClickRoutingTest, RaycastAllListsHitsTopmostFirst) {
  overlay->SetActive(true);
  // No pointer input is queued in this test; the frame runs with the overlay active, and
  // RaycastAll is then called by hand.
  loop.StepFrame(1.0 / 60);
  PointerEventData data;
  data.position = ScreenOf(*bottle);
  std::vector<RaycastResult> hits;
  PlayerLoop::Current().Service<EventSystem>().RaycastAll(data, hits);
  // Both objects are listed: an overlay in the way doesn't remove the hits beneath it, it just
  // comes first.
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0].gameObject.get(), overlay);
  EXPECT_EQ(hits[1].gameObject.get(), bottle);
}

}  // namespace
}  // namespace engine

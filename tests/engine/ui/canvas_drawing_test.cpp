/*
 * Builds small canvases on a 100 x 100 screen and checks what reaches the draw list: the order of
 * the images, their faded alpha and the level a camera canvas sorts at. Images get distinct flat
 * colours, so the colour of a command's first vertex tells which image it came from. The order and
 * fade tests set up the hierarchy first and then call DrawnColours, which steps a frame and builds
 * the list. The camera test steps the frame itself and asks the canvas directly.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/render/sorting_layer.h"
#include "engine/runtime/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "ui_test_objects.h"

namespace engine {
namespace {

class CanvasDrawingTest : public ::testing::Test {
 protected:
  CanvasDrawingTest() {
    loop.Service<RenderSystem>().set_screen_size({100, 100});
    root = &MakeRect("Canvas");
    canvas = &root->gameObject().AddComponent<Canvas>();
  }

  Image& AddImage(const std::string& name, Transform* parent, Color color) {
    RectTransform& rect = MakeRect(name, parent);
    rect.set_sizeDelta({10, 10});
    auto& image = rect.gameObject().AddComponent<Image>();
    image.set_color(color);
    return image;
  }

  // The colour of each drawn command's first vertex, in drawing order.
  std::vector<Color32> DrawnColours() {
    // The frame runs before the list is built, so layout and canvas updates caused by the test's
    // setup are in what is drawn.
    loop.StepFrame(1.0 / 60);
    const DrawList& frame = loop.Service<RenderSystem>().BuildFrame();
    std::vector<Color32> colours;
    for (const DrawCommand* command : frame.Sorted()) colours.push_back(frame.vertices()[command->first_vertex].color);
    return colours;
  }

  // Declared before the loop, so it is destroyed after it and still exists while the loop shuts
  // down.
  LogCapture log;
  PlayerLoop loop;
  RectTransform* root = nullptr;
  Canvas* canvas = nullptr;
};

const Color kRed{1, 0, 0, 1};
const Color kGreen{0, 1, 0, 1};
const Color kBlue{0, 0, 1, 1};

TEST_F(CanvasDrawingTest, LaterSiblingsAndChildrenDrawOnTop) {
  Image& first = AddImage("First", root, kRed);
  AddImage("Child", &first.transform(), kGreen);
  AddImage("Second", root, kBlue);
  EXPECT_EQ(DrawnColours(), (std::vector{Color32::From(kRed), Color32::From(kGreen), Color32::From(kBlue)}));
}

TEST_F(CanvasDrawingTest, NestedCanvasWithOverrideSortingDrawsByItsOwnOrder) {
  Image& top = AddImage("Raised", root, kRed);
  auto& nested = top.gameObject().AddComponent<Canvas>();
  // By hierarchy alone red would come first, as in the sibling test above. The override with order
  // 5 moves it behind the blue image in the sequence, and so on top.
  nested.set_overrideSorting(true);
  nested.set_sortingOrder(5);
  AddImage("Plain", root, kBlue);
  EXPECT_EQ(DrawnColours(), (std::vector{Color32::From(kBlue), Color32::From(kRed)}));
}

TEST_F(CanvasDrawingTest, CanvasGroupsFadeAndInactiveObjectsAreNotDrawn) {
  auto& group = root->gameObject().AddComponent<CanvasGroup>();
  group.set_alpha(0.5f);
  Image& faded = AddImage("Faded", root, kRed);
  faded.gameObject().AddComponent<CanvasGroup>().set_alpha(0.5f);
  AddImage("Hidden", root, kGreen).gameObject().SetActive(false);
  Image& alone = AddImage("Alone", root, kBlue);
  auto& own = alone.gameObject().AddComponent<CanvasGroup>();
  // Cuts this image off from the root's 0.5, so its alpha stays at 255.
  own.set_ignoreParentGroups(true);
  const auto colours = DrawnColours();
  // Two commands, since the inactive image adds none. The assertion also stops the test before it
  // indexes a shorter list.
  ASSERT_EQ(colours.size(), 2u);
  // Nested groups multiply: 0.5 * 0.5 * 255 = 63.75, and the tolerance of 1 accepts rounding
  // either way.
  EXPECT_NEAR(colours[0].a, 64, 1);
  EXPECT_EQ(colours[1].a, 255);
}

TEST_F(CanvasDrawingTest, CameraCanvasSortsOnItsLayerAtThePlaneDistance) {
  GameObject* camera_object = GameObject::Create("Camera");
  camera_object->transform().set_position({0, 0, -10});
  Camera& camera = camera_object->AddComponent<Camera>();
  canvas->set_renderMode(Canvas::RenderMode::ScreenSpaceCamera);
  canvas->set_worldCamera(&camera);
  canvas->set_sortingLayerName("UI");
  AddImage("Panel", root, kRed);
  loop.StepFrame(1.0 / 60);
  const SortingLevel level = canvas->SortingLevelFor(&camera);
  EXPECT_EQ(level.layer, *SortingLayer::Find("UI"));
  EXPECT_NEAR(level.depth, 100, 1e-3);  // the default plane distance
  EXPECT_TRUE(canvas->IsVisibleTo(camera));
  EXPECT_EQ(canvas->renderSpace(), RenderSpace::World);
  // Without a camera the canvas falls back to the overlay space at once, though its render mode is
  // unchanged and no frame is stepped.
  canvas->set_worldCamera(nullptr);
  EXPECT_EQ(canvas->renderSpace(), RenderSpace::ScreenOverlay);
}

}  // namespace
}  // namespace engine

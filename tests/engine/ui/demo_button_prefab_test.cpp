/*
 * Builds the demo button prefab through Addressables and checks its look, its click and its
 * failure when the style can't be loaded. The fixture points the assets path at the source tree,
 * registers the prefab and makes a canvas to hold it. Path, registration and loaded style outlive
 * a single test, so the destructor undoes them.
 */
#include "engine/ui/demo_button_prefab.h"

#include <gtest/gtest.h>

#include "engine/assets/addressables.h"
#include "engine/assets/resources.h"
#include "engine/input/input.h"
#include "engine/render/render_system.h"
#include "engine/runtime/application.h"
#include "engine/runtime/log.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "ui_test_objects.h"

namespace engine {
namespace {

class DemoButtonPrefabTest : public ::testing::Test {
 protected:
  // The old path is saved in the initializer list, before the body replaces it.
  DemoButtonPrefabTest() : previous_assets_(Application::AssetsPath()) {
    Application::SetAssetsPath(std::filesystem::path(GLIMO_SOURCE_DIR) / "assets");
    RegisterDemoButtonPrefab();
    loop.Service<RenderSystem>().set_screen_size({540, 960});
    canvas_rect = &MakeRect("Canvas");
    canvas_rect->gameObject().AddComponent<Canvas>();
    canvas_rect->gameObject().AddComponent<GraphicRaycaster>();
  }
  ~DemoButtonPrefabTest() override {
    // The loop and log members still exist here, since members are destroyed after this body.
    // Unloading the style keeps a copy loaded by one test from serving the next, which matters to
    // MissingStyleBuildsNothing.
    PrefabRegistry::Unregister(kDemoButtonPrefab);
    Resources::UnloadAsset("Demo/ButtonStyle");
    Application::SetAssetsPath(previous_assets_);
  }

  std::filesystem::path previous_assets_;
  LogCapture log;
  PlayerLoop loop;
  RectTransform* canvas_rect = nullptr;
};

TEST_F(DemoButtonPrefabTest, BuildsAStyledButtonThatTakesClicks) {
  auto handle = loop.Service<Addressables>().InstantiateAsync(std::string(kDemoButtonPrefab), canvas_rect);
  GameObject* button = handle.WaitForCompletion();
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->GetComponent<RectTransform>()->sizeDelta(), (Vector2{480, 140}));
  EXPECT_EQ(button->GetComponent<Image>()->color(), Color::FromHex("#22C55E"));
  const TextLabel* label = button->GetComponentInChildren<TextLabel>();
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->text(), "Play");

  int clicks = 0;
  button->GetComponent<Button>()->onClick().Listen([&] { ++clicks; });
  Input& input = loop.Service<Input>();
  // The middle of the 540 x 960 screen, where the button has to lie for the click to count.
  input.QueuePointer({270, 480}, true);
  loop.StepFrame(1.0 / 60);
  input.QueuePointer({270, 480}, false);
  loop.StepFrame(1.0 / 60);
  EXPECT_EQ(clicks, 1);
}

TEST_F(DemoButtonPrefabTest, MissingStyleBuildsNothing) {
  // Replaces the fixture's path before the load starts. After two frames the handle has to be
  // Failed, with the style's name in the log.
  Application::SetAssetsPath(std::filesystem::temp_directory_path() / "glimo-no-assets");
  auto handle = loop.Service<Addressables>().InstantiateAsync(std::string(kDemoButtonPrefab));
  loop.StepFrames(2, 1.0 / 60);
  EXPECT_EQ(handle.Status(), AsyncOperationStatus::Failed);
  EXPECT_TRUE(log.Contains("Demo/ButtonStyle"));
}

}  // namespace
}  // namespace engine

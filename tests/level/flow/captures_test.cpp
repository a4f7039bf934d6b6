/*
 * Draws a tutorial step and the shop's offline notice through the software renderer and judges
 * them by the brightness of a few pixels. SetUp connects a 540 by 960 backend to the render system
 * of the loop. A test then registers its prefabs, opens the screen, steps the loop so that frames
 * are drawn, and only then saves a picture and reads pixels.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/async/completion_source.h"
#include "engine/render/render_system.h"
#include "engine/render/software_render_backend.h"
#include "engine/runtime/game_object.h"
#include "engine/runtime/player_loop.h"
#include "engine/runtime/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_test_objects.h"
#include "flow/asset_source.h"
#include "level/flow/notice_screen.h"
#include "level/flow/tutorial_tap_screen_presenter.h"
#include "level/screens/screen_parts.h"
#include "ui/sembrolith/awaitable_extensions.h"

namespace level::gameplay {
namespace {

using engine::Color32;

class NoCamera final : public app::GameCamera {
 public:
  [[nodiscard]] engine::Camera* Camera() const override { return nullptr; }
};

// Renders the level flow's own screens at half the reference size.
class FlowCaptureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    loop_.Service<engine::World>();
    backend_ = engine::SoftwareRenderBackend::Create(540, 960);
    ASSERT_NE(backend_, nullptr);
    auto& render = loop_.Service<engine::RenderSystem>();
    render.set_screen_size(backend_->size());
    render.set_backend(backend_.get());
  }
  // Callers count y from the top, while the backend's rows run the other way: At(270, 150), near
  // the top, reads row 959 - 150 = 809.
  [[nodiscard]] Color32 At(int x, int y) const { return backend_->ReadPixel(x, 959 - y); }
  // A plain sum of the channels, from 0 for black to 765 for white.
  static int Luma(Color32 c) { return c.r + c.g + c.b; }
  void Save(const char* name) const {
    EXPECT_TRUE(backend_->SavePng(std::filesystem::path(::testing::TempDir()) / name));
  }

  engine::PlayerLoop loop_;
  std::unique_ptr<engine::SoftwareRenderBackend> backend_;
  std::shared_ptr<NoCamera> camera_ = std::make_shared<NoCamera>();
};

TEST_F(FlowCaptureTest, ATutorialStepDimsAroundItsButtonWithTheFingerAndMessageOverIt) {
  RegisterTutorialScreenPrefabs();
  engine::GameObject* bar = level::screens::parts::CreateScreenRoot("Bar", nullptr);
  bar->GetComponent<engine::Canvas>()->set_sortingOrder(10);
  // Centred and 240 units wide, the button covers 120 pixels at half size: x from 210 to 330 and y
  // from 420 to 540. The pixel at (270, 480) is its middle.
  engine::RectTransform& button =
      level::screens::parts::Sized("Button", bar->transform(), {0.5f, 0.5f}, {240, 240}, {0, 0});
  level::screens::parts::Paint(button, level::screens::parts::RoundedSprite({240, 240}, 48, engine::Color::White()),
                               engine::Color::FromHex("#22C55E"));

  const auto handles = std::make_shared<TutorialScreenHandles>(TutorialScreenHandles::Shipped());
  TutorialTapScreenPresenter tap(camera_, std::make_shared<TutorialDimScreenPresenter>(handles, camera_),
                                 std::make_shared<TutorialFingerScreenPresenter>(handles, camera_),
                                 std::make_shared<TutorialMessageScreenPresenter>(handles, camera_),
                                 std::make_shared<TutorialRaycastFilterService>());
  loop_.StepFrames(1, 1.0 / 60);  // the bar is laid out before the step
  ASSERT_GT(At(270, 480).g, 120) << "the button before the step";
  // The step waits on this source's task, so it stays open while the frames are drawn and the
  // picture is read.
  engine::TaskCompletionSource<> next;
  const engine::Task<> step =
      tap.Show(button.gameObject(), "Tap the glowing button", [next] { return next.GetTask(); });
  loop_.StepFrames(40, 1.0 / 60);
  Save("tutorial_step.png");
  // A corner is dimmed; the button still shows its green; the message panel
  // near the top is light.
  EXPECT_LT(Luma(At(20, 900)), 120);
  EXPECT_GT(At(270, 480).g, 120);
  EXPECT_GT(Luma(At(270, 150)), 600);
  next.TrySetResult();
  tap.Hide();
}

TEST_F(FlowCaptureTest, TheShopOfflineSaysSoOnAPanel) {
  RegisterNoticeScreenPrefabs();
  flow::AssetSource<GlimoNoInternetConnectionView> source =
      flow::AssetSource<GlimoNoInternetConnectionView>::FromKey(std::string(kNoInternetConnectionViewPrefab));
  engine::Task<GlimoNoInternetConnectionView*> load = source.GetInstanceAsync(flow::AssetScope::Singleton);
  // The load needs the loop to run, so the loop is stepped until the task is done; its success is
  // asserted before Result is used.
  loop_.StepUntil([&] { return load.IsCompleted(); }, 10);
  ASSERT_TRUE(load.IsCompletedSuccessfully());
  // Nobody awaits the opening; the ten frames that follow let it run before the pixels are read.
  CalMorren::Sembrolith::ScreenExtensions::OpenAsync(*load.Result(), true).Forget();
  loop_.StepFrames(10, 1.0 / 60);
  Save("shop_no_internet.png");
  EXPECT_GT(Luma(At(270, 420)), 600) << "the panel";
  EXPECT_LT(Luma(At(20, 20)), 200) << "the dim around it";
}

}  // namespace
}  // namespace level::gameplay

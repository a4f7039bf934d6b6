/*
 * Checks which canvases receive the flow's camera when a view is initialized, and how a view's log
 * lines are tagged. The camera test builds a real camera, canvas and view by hand, gives the view
 * a context and then calls Initialize, which does the assignment under test.
 */
#include "flow/view.h"

#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/runtime/game_object.h"
#include "engine/runtime/log.h"
#include "engine/runtime/player_loop.h"
#include "engine/runtime/world.h"
#include "foundation/logger_factory.h"

namespace flow {
namespace {

class IntroView final : public engine::ComponentBase<IntroView, View> {};

struct ViewCase {
  const char* name;
  engine::Canvas::RenderMode mode;
  // Without a provider the context is still set, so this flag tests a missing camera source and
  // not a missing context.
  bool withProvider;
  bool expectCamera;
};

class ViewCamera : public ::testing::TestWithParam<ViewCase> {};

TEST_P(ViewCamera, OnlyAScreenSpaceCameraCanvasGetsTheFlowCamera) {
  engine::PlayerLoop loop;
  loop.Service<engine::World>();
  auto& camera = engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
  engine::GameObject* object = engine::GameObject::Create("Intro");
  auto& canvas = object->AddComponent<engine::Canvas>();
  canvas.set_renderMode(GetParam().mode);
  auto& view = object->AddComponent<IntroView>();
  // Both the canvas and the context have to be in place before Initialize, which reads them.
  view._canvas = &canvas;
  auto context = std::make_shared<FlowContext>();
  if (GetParam().withProvider) context->CameraProvider = std::make_shared<DefaultCameraProvider>(&camera);
  view.context = context;
  view.Initialize();
  // Comparing the equality with the expected flag covers both outcomes in one line: a canvas that
  // should be left alone must not point to this camera.
  EXPECT_EQ(canvas.worldCamera() == &camera, GetParam().expectCamera);
  ASSERT_NE(view.Logger(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Canvases, ViewCamera,
    ::testing::Values(ViewCase{"ScreenSpaceCamera", engine::Canvas::RenderMode::ScreenSpaceCamera, true, true},
                      ViewCase{"Overlay", engine::Canvas::RenderMode::ScreenSpaceOverlay, true, false},
                      ViewCase{"NoProvider", engine::Canvas::RenderMode::ScreenSpaceCamera, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FlowLoggersTest, AViewLoggerCarriesTheFlowTagsAndTheViewName) {
  // The capture has to exist before the message is logged, or the line would be missed.
  engine::LogCapture log;
  auto logger = GetFlowViewLogger(Calmorren::Logging::LoggerFactory::Default(), "IntroView");
  logger->Error()->Log("boom");
  EXPECT_TRUE(log.Contains("[KVRSDK][Flow][IntroView]<View> boom"));
}

}  // namespace
}  // namespace flow

#include "platform/nativepopup/native_alert_window.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/android/native_message_receiver.h"
#include "engine/input/input.h"
#include "engine/render/render_system.h"
#include "engine/render/software_render_backend.h"
#include "engine/runtime/game_object.h"
#include "engine/runtime/log.h"
#include "engine/runtime/player_loop.h"

namespace platform {
namespace {

// The alert as a person sees it: a dark shade over the game, the light
// dialog in the middle with its title, message and two buttons; a click on
// "Settings" answers yes to the callback object.
TEST(NativeAlertWindow, DrawsTheDialogAndAClickAnswersIt) {
  engine::LogCapture log;
  engine::PlayerLoop loop;
  auto backend = engine::SoftwareRenderBackend::Create(540, 960);
  ASSERT_NE(backend, nullptr);
  auto& render = loop.Service<engine::RenderSystem>();
  render.set_screen_size(backend->size());
  render.set_backend(backend.get());

  std::vector<std::string> answers;
  auto& receiver = engine::android::CreateCallbackObject(DesktopNativePopup::kCallbackObject);
  receiver.On("OnOkAction", [&answers](const std::string&) { answers.emplace_back("ok"); });
  receiver.On("OnCancelAction", [&answers](const std::string&) { answers.emplace_back("cancel"); });

  DesktopNativePopup nativePopup(std::nullopt);
  ShowAlertsInWindow(nativePopup);
  nativePopup.CallStatic("ShowPopup",
                         std::vector<engine::android::JavaValue>{
                             std::string("Notifications not Available"),
                             std::string("You have previously denied Notifications. Please go to settings to enable."),
                             std::string("Settings"), std::string("Cancel")});
  loop.StepFrames(2, 1.0 / 60.0);
  backend->SavePng(std::filesystem::path(::testing::TempDir()) / "native_alert.png");

  EXPECT_LT(backend->ReadPixel(5, 5).r, 60);
  const auto surface = backend->ReadPixel(270, 560);
  EXPECT_GT(surface.r, 200);
  // The yes button sits right of the middle in the dialog's lower part.
  const auto yes = backend->ReadPixel(370, 365);
  EXPECT_GT(yes.g, yes.r) << "the primary button is green";

  auto& input = engine::PlayerLoop::Current().Service<engine::Input>();
  input.QueuePointer({370, 365}, true);  // screen origin at the bottom left
  loop.StepFrame(1.0 / 60.0);
  input.QueuePointer({370, 365}, false);
  loop.StepFrames(3, 1.0 / 60.0);
  EXPECT_EQ(answers, std::vector<std::string>{"ok"});
  EXPECT_TRUE(nativePopup.open().empty());
}

}  // namespace
}  // namespace platform

/*
 * Shows the desktop consent form in a software-rendered window and checks the answer it sends
 * back. Calls go to the plugin, which opens the form; a click or a preset outcome closes it, and
 * the answer comes back as a message to the callback object that the fixture listens on. Frames
 * must be stepped after showing and after clicking for the window to follow.
 */
#include "platform/consent/consent_form_window.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/android/native_message_receiver.h"
#include "engine/input/input.h"
#include "engine/render/render_system.h"
#include "engine/render/software_render_backend.h"
#include "engine/runtime/game_object.h"
#include "engine/runtime/log.h"
#include "engine/runtime/player_loop.h"
#include "engine/ui/canvas.h"

namespace platform {
namespace {

constexpr double kFrame = 1.0 / 60.0;

// A 540 x 960 window and the callback object the form answers.
class ConsentFormWindowTest : public ::testing::Test {
 protected:
  ConsentFormWindowTest() {
    render_.set_screen_size(backend_->size());
    render_.set_backend(backend_.get());
    auto& receiver = engine::android::CreateCallbackObject(DesktopGoogleCmpPlugin::kCallbackObject);
    // Collects the messages in a list, so a duplicate answer would show up as well as a wrong one.
    receiver.On("OnFormPresentationFinished", [this](const std::string& value) { answers_.push_back(value); });
  }
  void ShowForm(DesktopGoogleCmpPlugin& plugin) {
    // The window is attached before the popup call, so that it is there when the form opens.
    ShowConsentFormInWindow(plugin);
    plugin.CallStatic("showCMPPopup", {});
    loop_.StepFrames(2, kFrame);
  }
  // Screen origin at the bottom left.
  void Click(engine::Vector2 at) {
    auto& input = loop_.Service<engine::Input>();
    // Press and release are queued in separate frames so that the interface sees a full click; the
    // later frames let the form close.
    input.QueuePointer(at, true);
    loop_.StepFrame(kFrame);
    input.QueuePointer(at, false);
    loop_.StepFrames(3, kFrame);
  }
  // The form is the only canvas here.
  [[nodiscard]] static std::size_t Forms() { return engine::GameObject::FindObjectsByType<engine::Canvas>().size(); }

  engine::LogCapture log_;
  engine::PlayerLoop loop_;
  std::unique_ptr<engine::SoftwareRenderBackend> backend_ = engine::SoftwareRenderBackend::Create(540, 960);
  engine::RenderSystem& render_ = loop_.Service<engine::RenderSystem>();
  std::vector<std::string> answers_;
};

TEST_F(ConsentFormWindowTest, ThePersonsChoiceAnswersTheForm) {
  // Button positions are in pixels of the 540 x 960 window and depend on the form's layout. They
  // lie 114 to either side of the middle at 270.
  const struct {
    const char* label;
    engine::Vector2 button;
    const char* answer;
  } cases[] = {
      {"do not consent", {156, 298}, DesktopGoogleCmpPlugin::kRejectAllTcString},
      {"consent", {384, 298}, DesktopGoogleCmpPlugin::kAcceptAllTcString},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    answers_.clear();
    // The empty last field leaves the answer to the person; the automatic case below fills it.
    DesktopGoogleCmpPlugin plugin(DesktopGoogleCmpPlugin::Outcome{true, true, true, std::nullopt});
    ShowForm(plugin);
    backend_->SavePng(std::filesystem::path(::testing::TempDir()) / "consent_form.png");
    EXPECT_TRUE(plugin.formOpen());
    // The middle of the window falls on the form and the corner at (5, 5) on the shade around it.
    EXPECT_GT(backend_->ReadPixel(270, 480).r, 200) << "the light form over the dark shade";
    EXPECT_LT(backend_->ReadPixel(5, 5).r, 60);
    EXPECT_TRUE(answers_.empty()) << "no answer before the person chooses";
    Click(c.button);
    EXPECT_EQ(answers_, std::vector<std::string>{c.answer});
    EXPECT_FALSE(plugin.formOpen());
    EXPECT_EQ(Forms(), 0u);
    EXPECT_FALSE(plugin.AnswerForm(true)) << "a closed form takes no second answer";
  }
}

TEST_F(ConsentFormWindowTest, AnAutomaticAnswerClosesTheFormAtOnce) {
  DesktopGoogleCmpPlugin plugin(DesktopGoogleCmpPlugin::Outcome{true, true, true, "custom"});
  ShowForm(plugin);
  // The preset text comes back unchanged and once, without a click.
  EXPECT_EQ(answers_, std::vector<std::string>{"custom"});
  EXPECT_FALSE(plugin.formOpen());
  EXPECT_EQ(Forms(), 0u);
}

}  // namespace
}  // namespace platform

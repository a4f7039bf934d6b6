/*
 * Drives the popups made by the factory against a desktop double of the Java alert class, which is
 * registered under its Java name for the length of each test. A test shows an alert, answers it
 * through the double, and then steps the player loop before it reads the task, because an answer
 * reaches its task on a later frame.
 */
#include "device/nativepopup/android_native_popup.h"

#include <gtest/gtest.h>

#include "engine/android/java_class_registry.h"
#include "engine/android/native_message_receiver.h"
#include "engine/runtime/game_object.h"
#include "engine/runtime/log.h"
#include "engine/runtime/player_loop.h"
#include "platform/nativepopup/desktop_native_popup.h"

namespace Calmorren::NativePopup {
namespace {

class AndroidNativePopupTest : public ::testing::Test {
 protected:
  // Two frames are enough for an answer to reach its task, so the tests use the default count.
  void Frames(int count = 2) { loop_.StepFrames(count, 1.0 / 60.0); }

  engine::LogCapture log_;
  engine::PlayerLoop loop_;
  std::shared_ptr<platform::DesktopNativePopup> native_ = std::make_shared<platform::DesktopNativePopup>(std::nullopt);
  // Must stay below native_: members are initialised in declaration order, and this one registers
  // that object.
  engine::android::ScopedJavaClass scoped_{native_};
  NativePopupFactory factory_;
};

TEST_F(AndroidNativePopupTest, AnswersComeOnALaterFrame) {
  struct Case {
    bool yes;
    bool result;
  };
  const auto popup = factory_.Create();
  for (const Case c : {Case{true, true}, Case{false, false}}) {
    auto answer = popup->ShowPopup("Title", "Message", "Settings", "Cancel");
    ASSERT_TRUE(native_->Answer(c.yes));
    EXPECT_FALSE(answer.IsCompleted());
    Frames();
    ASSERT_TRUE(answer.IsCompletedSuccessfully());
    EXPECT_EQ(answer.Result(), c.result);
  }
  const auto& alert = native_->shown().front();
  EXPECT_EQ(alert.title, "Title");
  EXPECT_EQ(alert.message, "Message");
  EXPECT_EQ(alert.yes, "Settings");
  EXPECT_EQ(alert.no, "Cancel");
}

// Answers carry no alert identity, so they are matched newest first: true completes second, and
// the false that follows completes first, even though two separate popup objects asked.
TEST_F(AndroidNativePopupTest, NewestAlertIsAnsweredFirstAcrossInstances) {
  auto first = factory_.Create()->ShowPopup("First", "m", "Yes", "No");
  auto second = factory_.Create()->ShowPopup("Second", "m", "OK", std::nullopt);
  EXPECT_FALSE(native_->shown().back().no.has_value()) << "a one-button alert passes null";
  EXPECT_EQ(engine::GameObject::FindObjectsByType<engine::android::NativeMessageReceiver>().size(), 1u);
  native_->Answer(true);
  Frames();
  EXPECT_TRUE(second.IsCompletedSuccessfully());
  EXPECT_FALSE(first.IsCompleted());
  native_->Answer(false);
  Frames();
  ASSERT_TRUE(first.IsCompletedSuccessfully());
  EXPECT_FALSE(first.Result());
}

TEST_F(AndroidNativePopupTest, StrayAnswerDoesNothing) {
  const auto popup = factory_.Create();
  // Sent while no alert is waiting. If the answer were stored, the alert shown next would complete
  // at once with it.
  EXPECT_TRUE(engine::android::SendMessage("NativePopupAndroidCallback", "OnOkAction"));
  auto answer = popup->ShowPopup("After", "m", "Yes", "No");
  Frames();
  EXPECT_FALSE(answer.IsCompleted()) << "the stray answer was not kept";
  native_->Answer(false);
  Frames();
  EXPECT_FALSE(answer.Result());
}

TEST_F(AndroidNativePopupTest, FailedNativeCallLeavesNothingPending) {
  const auto popup = factory_.Create();
  auto shown = popup->ShowPopup("Live", "m", "Yes", "No");
  {
    // A bare class takes the place of the double under the same name inside this scope, so the
    // call to show the alert throws.
    engine::android::ScopedJavaClass broken(
        std::make_shared<engine::android::JavaClass>(platform::DesktopNativePopup::kClassName));
    EXPECT_THROW((void)popup->ShowPopup("Broken", "m", "Yes", "No"), engine::android::JavaException);
  }
  // Had the failed call left an entry behind, newest-first matching would give it this answer and
  // shown would stay open.
  native_->Answer(true);
  Frames();
  ASSERT_TRUE(shown.IsCompletedSuccessfully()) << "the answer goes to the alert on screen";
  EXPECT_TRUE(shown.Result());
}

}  // namespace
}  // namespace Calmorren::NativePopup

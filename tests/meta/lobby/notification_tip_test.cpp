/*
 * Shows notification tips through the service and measures, in frames, how long each stays and
 * what ends it. The service opens screens from the same asset source the tests look into, so a
 * test finds the current tip there and gets null once it is gone. The service opens a tip on a
 * later frame than the call, so a test steps one frame after asking before it looks.
 */
#include "meta/lobby/notification_tip.h"

#include <gtest/gtest.h>

#include "engine/runtime/object_ref.h"
#include "lobby_fixture.h"

namespace meta::testing {
namespace {

constexpr double kFrame = 1.0 / 60;

class NotificationTipTest : public LobbyTest {
 protected:
  flow::AssetSource<NotificationTipScreen> tips_ =
      flow::AssetSource<NotificationTipScreen>::FromKey(std::string(kNotificationTipScreenPrefab));
  NotificationTipService service_{tips_};

  [[nodiscard]] NotificationTipScreen* Shown() const { return dynamic_cast<NotificationTipScreen*>(tips_.Instance()); }
  // Frames until the tip's screen starts closing, measured from its open.
  double SecondsUntilClosing(NotificationTipScreen& screen) {
    // Both subscriptions live until the function returns, so these flags stay in scope for as long
    // as the callbacks may set them. The time counts from the end of the opening, which leaves the
    // opening animation out of the result.
    bool opened = false, closing = false;
    const auto a = screen.OpenComplete.Subscribe([&](auto&) { opened = true; });
    const auto b = screen.CloseStart.Subscribe([&](auto&) { closing = true; });
    loop.StepUntil([&] { return opened; }, 120, kFrame);
    double shown = 0;
    // The ten second limit ends the loop for a tip that does not close. The caller's comparison
    // then fails instead of the test hanging.
    while (!closing && shown < 10) {
      loop.StepFrame(kFrame);
      shown += kFrame;
    }
    return shown;
  }
  // Press and release are separate calls, with a frame after each so the input is processed before
  // the next one.
  void Touch(bool down) {
    loop.Service<engine::Input>().QueuePointer({100, 100}, down);
    loop.StepFrame(kFrame);
  }
};

TEST_F(NotificationTipTest, StaysItsDurationAfterOpeningThenGoes) {
  service_.ShowAdFailure(false, 3);
  loop.StepFrame(kFrame);
  NotificationTipScreen* screen = Shown();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->notificationText->text(), "Ad not available.");
  // Time is counted in whole frames, so three frames, 0.05 seconds, are allowed either way.
  EXPECT_NEAR(SecondsUntilClosing(*screen), 3.0, 3 * kFrame);
  loop.StepFrames(60, kFrame);
  EXPECT_EQ(Shown(), nullptr) << "destroyed once closed";
}

TEST_F(NotificationTipTest, ATouchEndsTheWaitOnceOpened) {
  service_.ShowAdFailure(true, 3);
  loop.StepFrame(kFrame);
  NotificationTipScreen* screen = Shown();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->notificationText->text(), "You should watch the ad to get the reward");
  // The tip counts as closed from the touch on, though its opening is still running and the
  // closing animation has yet to start.
  Touch(true);
  EXPECT_TRUE(screen->IsClosed());
  Touch(false);
  // Two frames are about 0.03 seconds, far below the three the tip was asked to stay.
  EXPECT_LT(SecondsUntilClosing(*screen), 2 * kFrame) << "closes as soon as its opening completes";
}

TEST_F(NotificationTipTest, OverlappingTipsShowOneAfterAnotherOnTheirOwnScreens) {
  service_.Show("first", 1);
  service_.Show("second", 1);
  loop.StepFrame(kFrame);
  const engine::ObjectRef<NotificationTipScreen> first(Shown());
  ASSERT_TRUE(first);
  EXPECT_EQ(first->notificationText->text(), "first");
  // The tip on screen is not counted, only the one behind it.
  EXPECT_EQ(service_.Waiting(), 1u);
  // By handle, not address: the second screen may take the first one's memory.
  loop.StepUntil([&] { return Shown() != nullptr && !first; }, 300, kFrame);
  EXPECT_FALSE(first);
  ASSERT_NE(Shown(), nullptr);
  EXPECT_EQ(Shown()->notificationText->text(), "second");
  loop.StepUntil([&] { return Shown() == nullptr; }, 300, kFrame);
  EXPECT_EQ(Shown(), nullptr);
  EXPECT_EQ(service_.Waiting(), 0u);
}

}  // namespace
}  // namespace meta::testing

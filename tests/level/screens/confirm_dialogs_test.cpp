/*
 * Takes the exit and restart confirmation dialogs through entering, tapping and leaving, and
 * checks what a tap produces: one sound, one button-tap haptic and one event. The fixture owns the
 * recording audio and haptics, and a test builds its own presenter around them, so the recordings
 * start empty for each case. Tap clicks on the presenter's live view, so it has to come after an
 * awaited Enter. A separate test covers an Exit that arrives straight after Enter, with no frames
 * in between.
 */
#include "level/screens/confirm_dialog_presenter.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "puzzle/doubles/recording_audio.h"
#include "puzzle/doubles/recording_haptics.h"
#include "screens_fixture.h"

namespace level::screens::testing {
namespace {

class ConfirmDialogsTest : public ScreensTest {
 protected:
  ConfirmDialogsTest() { RegisterConfirmDialogPrefabs(); }

  // Taps the confirm or the close button of the open dialog.
  template <class Presenter>
  void Tap(Presenter& presenter, bool confirm) {
    // Twenty frames at 60 per second give the dialog a third of a second after Enter before the
    // click lands.
    loop_.StepFrames(20, 1.0 / 60);
    auto* view = presenter.ScreenInstance();
    engine::PointerEventData data;
    (confirm ? view->confirmButton : view->closeButton)->OnPointerClick(data);
  }

  puzzle::testing::RecordingAudio audio_;
  puzzle::testing::RecordingHaptics haptics_;
};

struct TapCase {
  const char* name;
  bool restart;  // else the exit dialog
  bool confirm;  // else close
  std::string sound;
};

class DialogTaps : public ConfirmDialogsTest, public ::testing::WithParamInterface<TapCase> {};

TEST_P(DialogTaps, EachButtonGivesItsSoundTheHapticAndItsEvent) {
  int confirmed = 0, closed = 0;
  // Generic because the two presenters are different types that name their confirm event
  // differently; the caller passes that event in. The subscriptions are locals, so they stay alive
  // through the tap and end when the lambda returns.
  const auto check = [&](auto& presenter, engine::Event<>& confirmEvent) {
    const engine::Subscription a = confirmEvent.Subscribe([&] { ++confirmed; });
    const engine::Subscription b = presenter.CloseClicked.Subscribe([&] { ++closed; });
    Await(presenter.Enter());
    Tap(presenter, GetParam().confirm);
  };
  if (GetParam().restart) {
    SettingsConfirmRestartGameplayScreenPresenter presenter(camera_, handles_, audio_, haptics_);
    check(presenter, presenter.RestartClicked());
  } else {
    SettingsConfirmExitGameplayScreenPresenter presenter(camera_, handles_, audio_, haptics_);
    check(presenter, presenter.ReturnToMenuClicked());
  }
  EXPECT_EQ(confirmed, GetParam().confirm ? 1 : 0);
  EXPECT_EQ(closed, GetParam().confirm ? 0 : 1);
  // Comparing the whole list also fails a case that plays a second sound, not just one that plays
  // the wrong one.
  EXPECT_EQ(audio_.played, std::vector<std::string>{GetParam().sound});
  EXPECT_EQ(haptics_.Count(device::GlimoHapticType::ButtonTap), 1);
}

INSTANTIATE_TEST_SUITE_P(Dialogs, DialogTaps,
                         ::testing::Values(TapCase{"ExitConfirm", false, true, "ForwardButtonPressed"},
                                           TapCase{"ExitClose", false, false, "BackButtonPressed"},
                                           TapCase{"RestartConfirm", true, true, "ForwardButtonPressed"},
                                           TapCase{"RestartClose", true, false, "BackButtonPressed"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ConfirmDialogsTest, ExitRightAfterEnterRemovesTheDialogAtOnceAndEachVisitBuildsANewOne) {
  SettingsConfirmExitGameplayScreenPresenter presenter(camera_, handles_, audio_, haptics_);
  Await(presenter.Enter());
  // The reference turns false once the dialog is destroyed, so the test can ask about the old
  // dialog without touching a dangling pointer.
  const engine::ObjectRef<SettingsConfirmExitGameplayScreen> first(presenter.ScreenInstance());
  ASSERT_TRUE(first);
  // No frames are stepped after Enter, and the task has to be complete on return rather than after
  // a closing animation.
  EXPECT_TRUE(presenter.Exit().IsCompleted());  // still opening, gone all the same
  loop_.StepFrame(1.0 / 60);                    // the engine removes it at the frame's end
  EXPECT_FALSE(first);
  EXPECT_TRUE(presenter.Exit().IsCompleted());  // nothing left to remove
  Await(presenter.Enter());
  EXPECT_NE(presenter.ScreenInstance(), nullptr);
  EXPECT_NE(presenter.ScreenInstance(), first.get());
}

}  // namespace
}  // namespace level::screens::testing

/*
 * Drives the in-level screen presenters through loading, opening, closing and release, first in
 * one parameterized suite and then in tests for behaviour particular to the main screen, the
 * bottom bar and the shuffle overlay. Each parameter is a factory that builds a presenter from the
 * fixture's members and reduces it to closures, so the same test bodies run on presenters with
 * different types and constructors. The tests advance the fixture's loop themselves, through Await
 * or by a set number of frames, so an operation that was started but not awaited can be examined
 * midway.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/runtime/game_object.h"
#include "engine/ui/canvas_group.h"
#include "level/screens/bottom_bar_gameplay_screen_presenter.h"
#include "level/screens/lose_gameplay_screen_presenter.h"
#include "level/screens/main_gameplay_screen_presenter.h"
#include "level/screens/power_up_shuffle_gameplay_screen_presenter.h"
#include "level/screens/settings_gameplay_screen_presenter.h"
#include "level/screens/win_gameplay_screen_presenter.h"
#include "puzzle/doubles/recording_audio.h"
#include "puzzle/doubles/recording_haptics.h"
#include "puzzle/powerups/power_up_doubles.h"
#include "screens_fixture.h"
#include "support/fake_app_info.h"
#include "support/fixed_user_progression.h"

namespace level::screens::testing {
namespace {

// One presenter of the load-open-close-release pattern, seen through what
// every such presenter has: its handle and its live screen.
struct Subject {
  // Both hand back the presenter's task unawaited, so a test can look at the screen between the
  // start and the end of the operation.
  std::function<engine::Task<>()> enter, exit;
  // The screen as the presenter sees it, upcast to Component so that different screen types fit
  // one signature.
  std::function<engine::Component*()> live;
  // The object held by the handle. It is read apart from `live` so that tests can show the two
  // agree while the screen is open and are both null after an exit.
  std::function<engine::Object*()> kept;
};

// Carries a factory and not a finished presenter, because the handles, camera and safe area belong
// to the fixture, which Google Test creates anew for each test.
struct PresenterCase {
  const char* name;
  std::function<Subject(const GameplayScreenHandles&, const app::GameCamera&, const app::UiSafeAreaService&)> make;
};

// What the end-of-level and settings presenters work with, kept alive with
// the presenter.
struct PopupServices {
  test_support::FixedUserProgression progression;
  puzzle::testing::RecordingAudio audio;
  puzzle::testing::RecordingHaptics haptics;
  puzzle::testing::RecordingAnalytics analytics;
  // Left without a value here, so a load answers DataSourceEmpty and the win presenter runs
  // through its lifecycle with no configuration.
  FixedGameEndFlow gameEndFlow;
  CoinsPerLevel coins;
  FakeDebugService debug;
  test_support::FakeAppInfo appInfo;
};

// Reduces a typed presenter and its handle to a Subject. The closures share ownership of the
// presenter, so it lives as long as the Subject does. Presenters built from fixture members alone
// leave `services` empty.
template <class P, class S>
Subject Wrap(std::shared_ptr<P> presenter, ScreenHandle<S> handle, std::shared_ptr<PopupServices> services = {}) {
  // One capture of `services` is enough: the closures sit in the same Subject, so the services
  // last as long as its enter closure.
  return {[presenter, services] { return presenter->Enter(); }, [presenter] { return presenter->Exit(); },
          [presenter]() -> engine::Component* { return presenter->ScreenInstance(); },
          [handle] { return handle->Instance(); }};
}

class PresenterLifecycle : public ScreensTest, public ::testing::WithParamInterface<PresenterCase> {
 protected:
  // The base fixture registers the main, bottom bar and shuffle prefabs; the popups' prefabs are
  // added here for their cases.
  PresenterLifecycle() {
    RegisterWinGameplayScreenPrefab();
    RegisterLoseGameplayScreenPrefab();
    RegisterSettingsGameplayScreenPrefab();
  }
  // This initializer runs before the constructor body, so before the popup prefabs are registered.
  // The factories must therefore only build the presenter; loading has to wait for enter().
  Subject subject_ = GetParam().make(handles_, camera_, safeArea_);
};

// Opacity of the whole screen, by which the tests follow the opening fade. The screen must carry a
// CanvasGroup, since the lookup is used without a null check.
float Alpha(engine::Component* screen) { return screen->GetComponent<engine::CanvasGroup>()->alpha(); }

// The two tasks end at different points: Enter's once the screen is up but still fading in, Exit's
// only after the close has played and the screen is released. Code that awaits Enter must not
// assume a fully visible screen.
TEST_P(PresenterLifecycle, EnterCompletesBeforeTheOpeningEndsAndExitReleasesTheScreen) {
  Await(subject_.enter());
  engine::Component* screen = subject_.live();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(subject_.kept(), screen);
  EXPECT_LT(Alpha(screen), 1.0f);  // still fading in
  // Thirty frames make 0.5 s, enough for the fade to end at exactly full opacity.
  loop_.StepFrames(30, 1.0 / 60);
  EXPECT_FLOAT_EQ(Alpha(screen), 1.0f);

  const engine::Task<> exit = subject_.exit();
  EXPECT_FALSE(exit.IsCompleted());  // waits for the animated close
  Await(exit);
  EXPECT_EQ(subject_.live(), nullptr);
  EXPECT_EQ(subject_.kept(), nullptr);
  // A second exit finds nothing to do.
  EXPECT_TRUE(subject_.exit().IsCompleted());
}

TEST_P(PresenterLifecycle, ExitWithoutEnterCompletesAtOnceAndEnterAfterExitMakesANewScreen) {
  EXPECT_TRUE(subject_.exit().IsCompleted());
  EXPECT_EQ(subject_.kept(), nullptr);
  Await(subject_.enter());
  // An ObjectRef turns false once its object is destroyed, so it can report on the first screen
  // after the exit.
  const engine::ObjectRef<engine::Component> first(subject_.live());
  Await(subject_.exit());
  EXPECT_FALSE(first);
  Await(subject_.enter());
  ASSERT_NE(subject_.live(), nullptr);
  EXPECT_NE(subject_.live(), first.get());
}

// Exit comes in the middle of a load. The overtaken Enter must still end normally, neither left
// pending nor faulted.
TEST_P(PresenterLifecycle, ExitWhileEnterStillLoadsLeavesNoScreenUp) {
  const engine::Task<> enter = subject_.enter();
  ASSERT_FALSE(enter.IsCompleted()) << "the screen arrives on a later frame";
  Await(subject_.exit());
  // Stepped by hand because Await would also take Result(); this way completion and fault are
  // checked separately.
  loop_.StepUntil([&] { return enter.IsCompleted(); }, 60);
  EXPECT_TRUE(enter.IsCompleted());
  EXPECT_FALSE(enter.IsFaulted());
  // Another half second gives a late screen time to turn up, so the null checks below do not pass
  // merely by being early.
  loop_.StepFrames(30, 1.0 / 60);
  EXPECT_EQ(subject_.live(), nullptr);
  EXPECT_EQ(subject_.kept(), nullptr) << "the late screen is destroyed when it arrives";
}

// The closing lambda makes `name` the test's suffix, such as /Win. Google Test allows letters,
// digits and underscores there and needs each name to be unique within the suite.
INSTANTIATE_TEST_SUITE_P(
    Screens, PresenterLifecycle,
    ::testing::Values(
        PresenterCase{"Main",
                      [](const GameplayScreenHandles& handles, const app::GameCamera& camera,
                         const app::UiSafeAreaService& safeArea) {
                        return Wrap(std::make_shared<MainGameplayScreenPresenter>(handles, camera, safeArea),
                                    handles.MainScreenHandle);
                      }},
        PresenterCase{
            "Background",
            [](const GameplayScreenHandles& handles, const app::GameCamera& camera, const app::UiSafeAreaService&) {
              // The safe area goes unused, but the lambda must accept it because `make` has one
              // signature for all presenters.
              return Wrap(std::make_shared<BackgroundGameplayScreenPresenter>(handles, camera),
                          handles.BackgroundScreenHandle);
            }},
        PresenterCase{
            "BottomBar",
            [](const GameplayScreenHandles& handles, const app::GameCamera& camera, const app::UiSafeAreaService&) {
              return Wrap(std::make_shared<BottomBarGameplayScreenPresenter>(handles, camera),
                          handles.BottomBarScreenHandle);
            }},
        PresenterCase{
            "Shuffle",
            [](const GameplayScreenHandles& handles, const app::GameCamera& camera, const app::UiSafeAreaService&) {
              return Wrap(std::make_shared<PowerUpShuffleGameplayScreenPresenter>(handles, camera),
                          handles.PowerUpShuffleScreen);
            }},
        PresenterCase{
            "Win",
            [](const GameplayScreenHandles& handles, const app::GameCamera& camera, const app::UiSafeAreaService&) {
              // The presenter is given members of `s`, so `s` is passed to Wrap too; otherwise the
              // services would end when this lambda returns.
              auto s = std::make_shared<PopupServices>();
              return Wrap(std::make_shared<WinGameplayScreenPresenter>(camera, handles, s->progression, s->audio,
                                                                       s->haptics, s->gameEndFlow),
                          handles.WinScreenHandle, s);
            }},
        PresenterCase{
            "Lose",
            [](const GameplayScreenHandles& handles, const app::GameCamera& camera, const app::UiSafeAreaService&) {
              auto s = std::make_shared<PopupServices>();
              return Wrap(std::make_shared<LoseGameplayScreenPresenter>(camera, handles, s->progression, s->analytics,
                                                                        s->audio, s->haptics, s->coins),
                          handles.LoseScreenHandle, s);
            }},
        PresenterCase{"Settings",
                      [](const GameplayScreenHandles& handles, const app::GameCamera& camera,
                         const app::UiSafeAreaService& safeArea) {
                        auto s = std::make_shared<PopupServices>();
                        return Wrap(std::make_shared<SettingsGameplayScreenPresenter>(
                                        camera, s->debug, handles, s->appInfo, s->audio, s->haptics, safeArea),
                                    handles.SettingsScreenHandle, s);
                      }}),
    [](const auto& info) { return std::string(info.param.name); });

class MainPresenterTest : public ScreensTest {
 protected:
  // The arguments are base class members, so they are constructed before the presenter and
  // destroyed after it.
  MainGameplayScreenPresenter presenter_{handles_, camera_, safeArea_};
};

TEST_F(MainPresenterTest, WaitForInstanceCompletesOnTheFrameCheckAfterTheScreenIsStored) {
  // Waiting does not start a load by itself: three frames later the task is still pending, and
  // only Enter lets it finish.
  const engine::Task<> wait = presenter_.WaitForInstance();
  loop_.StepFrames(3, 1.0 / 60);
  EXPECT_FALSE(wait.IsCompleted());
  const engine::Task<> enter = presenter_.Enter();
  Await(wait);
  EXPECT_NE(presenter_.ScreenInstance(), nullptr);
  Await(enter);
}

TEST_F(MainPresenterTest, TwoPresentersOnOneHandleShareTheScreen) {
  // Both presenters get the same `handles_`, and the screen belongs to the handle, so the second
  // Enter yields the instance the first one made.
  MainGameplayScreenPresenter other{handles_, camera_, safeArea_};
  Await(presenter_.Enter());
  Await(other.Enter());
  EXPECT_EQ(other.ScreenInstance(), presenter_.ScreenInstance());
}

TEST_F(MainPresenterTest, WinAndLoseTapsAreRelayedOnlyWhileEntered) {
  int wins = 0, loses = 0;
  const engine::Subscription win = presenter_.ClickWin.Subscribe([&] { ++wins; });
  const engine::Subscription lose = presenter_.ClickLose.Subscribe([&] { ++loses; });
  Await(presenter_.Enter());
  MainGameplayScreen* screen = presenter_.ScreenInstance();
  screen->ClickWin.Raise();
  screen->ClickLose.Raise();
  screen->ClickLose.Raise();
  EXPECT_EQ(wins, 1);
  EXPECT_EQ(loses, 2);
  // The relays are dropped within this call, before a frame passes. `screen` stays usable because
  // it is destroyed only once the close has finished.
  const engine::Task<> exit = presenter_.Exit();
  screen->ClickWin.Raise();  // still closing, already unsubscribed
  EXPECT_EQ(wins, 1);
  Await(exit);
}

TEST_F(MainPresenterTest, HidingTheOrdersGivesTheLevelAreaTheirRoomAtOnce) {
  Await(presenter_.Enter());
  MainGameplayScreen& screen = *presenter_.ScreenInstance();
  // No frame is stepped between a layout update and the reads after it, so the new height must be
  // there when the call returns.
  presenter_.UpdateLayout(true);
  const float withOrders = screen.LevelAreaViewRectTransform().rect().height;
  ASSERT_GT(withOrders, 0);
  presenter_.UpdateLayout(false);
  EXPECT_FALSE(screen.LevelOrdersView()->activeSelf());
  const float without = screen.LevelAreaViewRectTransform().rect().height;
  // The margin of 200 means the orders' room is really handed over; hiding the panel while its
  // space stays reserved would fail.
  EXPECT_GT(without, withOrders + 200);
  presenter_.UpdateLayout(true);
  EXPECT_TRUE(screen.LevelOrdersView()->activeSelf());
  EXPECT_FLOAT_EQ(screen.LevelAreaViewRectTransform().rect().height, withOrders);
}

TEST_F(MainPresenterTest, TheSafeAreaOffsetMovesTheContentDown) {
  safeArea_.offset = 0;
  Await(presenter_.Enter());
  const engine::RectTransform* anchor = presenter_.ScreenInstance()->safeAreaAnchor;
  EXPECT_FLOAT_EQ(anchor->offsetMax().y, 0);
  // Leaving and entering again makes a new screen, to which the changed offset is applied on
  // opening.
  Await(presenter_.Exit());
  safeArea_.offset = 130;  // 100 deeper than the overlap at scale 1
  Await(presenter_.Enter());
  EXPECT_LT(presenter_.ScreenInstance()->safeAreaAnchor->offsetMax().y, 0);
}

class BottomBarPresenterTest : public ScreensTest {
 protected:
  BottomBarGameplayScreenPresenter presenter_{handles_, camera_};
};

TEST_F(BottomBarPresenterTest, WaitForInstanceBeforeEnterYieldsTheBarOnceLoaded) {
  EXPECT_TRUE(presenter_.IsEmptyInstance());
  // This wait yields the bar itself, unlike the main presenter's, and can likewise begin while
  // there is no instance.
  const engine::Task<level::BottomBarGameplayScreen*> wait = presenter_.WaitForInstance();
  loop_.StepFrames(2, 1.0 / 60);
  EXPECT_FALSE(wait.IsCompleted());
  Await(presenter_.Enter());
  level::BottomBarGameplayScreen* bar = Await(wait);
  EXPECT_EQ(bar, presenter_.ScreenInstance());
  EXPECT_FALSE(presenter_.IsEmptyInstance());
  EXPECT_EQ(bar->PowerUpButtonViews().size(), static_cast<std::size_t>(kPowerUpButtonCount));
}

TEST_F(ScreensTest, EveryTapOnTheShuffleOverlayIsRelayedOnce) {
  PowerUpShuffleGameplayScreenPresenter presenter(handles_, camera_);
  int taps = 0;
  const engine::Subscription tapped = presenter.Clicked.Subscribe([&] { ++taps; });
  Await(presenter.Enter());
  loop_.StepFrames(20, 1.0 / 60);
  PowerUpShuffleGameplayScreen& screen = *presenter.ScreenInstance();
  EXPECT_TRUE(screen.gameObject().activeSelf());
  engine::PointerEventData data;
  screen.backgroundButton->OnPointerClick(data);
  // A repeated tap with no frame in between still counts, so the relay must not merge or drop
  // quick taps.
  screen.backgroundButton->OnPointerClick(data);
  EXPECT_EQ(taps, 2);
  // Closed through the screen and not through Exit, which would release the instance and leave
  // nothing to inspect.
  screen.Close(false);  // a finished close leaves the object inactive
  loop_.StepFrames(30, 1.0 / 60);
  EXPECT_FALSE(screen.gameObject().activeSelf());
}

}  // namespace
}  // namespace level::screens::testing

/*
 * Drives the transition cover through opens and closes, one simulated frame of 1/60 s at a time,
 * and checks when it counts as finished. The fixture registers a small screen prefab with 0.2 s
 * fades and gives the service a handle to it by key. Tests start an open or close, step frames
 * until its task is done, then compare the weight of the "open" pose with what the service
 * reports. A parameterised test overlaps the two requests at chosen moments, and others cover a
 * failing close and leftover waits.
 */
#include "app/states/transition_screen_service.h"

#include <gtest/gtest.h>

#include "engine/async/task_combinators.h"
#include "states_fixture.h"

namespace app {
namespace {

using testing::OpenWeight;

constexpr const char* kKey = "Tests/TransitionScreen";
constexpr float kFadeSeconds = 0.2f;

// The members are initialised before the constructor body runs, so the handle and the service
// exist before the prefab is registered. That works because the key is first needed when a test
// opens the screen.
class TransitionScreenServiceTest : public testing::StatesFixture {
 protected:
  TransitionScreenServiceTest() {
    engine::PrefabRegistry::Register(kKey, [](engine::Transform* parent) {
      return testing::BuildFadingScreen<TransitionScreen>(
          "Transition", parent, kFadeSeconds, [](engine::GameObject& root, TransitionScreen& screen) {
            auto child = [&root](const char* name) { return engine::GameObject::Create(name, &root.transform()); };
            screen.loadingScreenPopupContainer = child("Loading");
            screen.loadingScreenContainers = {child("Picture0"), child("Picture1"), child("Picture2")};
            screen.splashToMenuLoadingPopupContainer = child("Splash");
          });
    });
  }
  // The registry is reached through static calls and the key is the same for each test, so the
  // entry is taken out again with the fixture.
  ~TransitionScreenServiceTest() override { engine::PrefabRegistry::Unregister(kKey); }

  // The cast gives null without an instance of the right type. Shown dereferences the result, so
  // it may be called only while the screen exists.
  TransitionScreen* Screen() { return dynamic_cast<TransitionScreen*>(handle_.Instance()); }
  float Shown() { return OpenWeight(Screen()->gameObject()); }

  // Has to stay above service_, which is built from it; members are initialised in the order of
  // declaration.
  flow::AssetSource<TransitionScreen> handle_ = flow::AssetSource<TransitionScreen>::FromKey(kKey);
  TransitionScreenService service_{handle_, camera_};
};

TEST_F(TransitionScreenServiceTest, OpenLastsAtLeastTheMinimumAndCloseFinishesAfterItsAnimation) {
  const auto open = service_.OpenTransitionScreen();
  const int openFrames = FramesUntil(open);
  // FramesUntil also returns when it reaches its limit of 600 frames, so completion is checked
  // separately.
  EXPECT_TRUE(open.IsCompleted());
  // The open animation alone takes 0.2 s; the cover stays at least 0.5 s.
  EXPECT_GE(openFrames * kFrame, TransitionScreenService::kMinimumDisplaySeconds - 1e-6);
  // The 0.1 s of slack shows that the fade runs within the minimum time and not before it: 0.2 s
  // plus 0.5 s would give 0.7 s and miss the bound of 0.6 s.
  EXPECT_LT(openFrames * kFrame, TransitionScreenService::kMinimumDisplaySeconds + 0.1);
  EXPECT_FLOAT_EQ(Shown(), 1.0f);
  EXPECT_FALSE(service_.IsTransitionFinished());

  const auto close = service_.CloseTransitionScreen();
  // Three frames are 0.05 s, a quarter of the fade, so the close is still under way.
  Frames(3);
  EXPECT_FALSE(service_.IsTransitionFinished()) << "finished before the close animation ended";
  FramesUntil(close);
  EXPECT_TRUE(service_.IsTransitionFinished());
  EXPECT_FLOAT_EQ(Shown(), 0.0f);
  EXPECT_EQ(Count("Transition"), 1u) << "the screen is kept for the next transition";
}

TEST_F(TransitionScreenServiceTest, SecondCloseReturnsAtOnceAndCloseBeforeOpenCreatesNothing) {
  const auto early = service_.CloseTransitionScreen();
  EXPECT_TRUE(early.IsCompleted());
  EXPECT_EQ(Count("Transition"), 0u);
  EXPECT_TRUE(service_.IsTransitionFinished());

  // The temporary task lives until the end of this statement, so FramesUntil can poll it by
  // reference.
  FramesUntil(service_.OpenTransitionScreen());
  const auto first = service_.CloseTransitionScreen();
  const auto second = service_.CloseTransitionScreen();
  EXPECT_FALSE(first.IsCompleted());
  EXPECT_TRUE(second.IsCompleted()) << "the second caller does not wait for the running close";
  FramesUntil(first);
  EXPECT_TRUE(service_.IsTransitionFinished());
}

TEST_F(TransitionScreenServiceTest, PictureChoiceFollowsTheKindOfOpen) {
  FramesUntil(service_.OpenTransitionScreen());
  TransitionScreen& screen = *Screen();
  int shownPictures = 0;
  // Counts the active pictures because any one of the three may be chosen.
  for (const auto* picture : screen.loadingScreenContainers) shownPictures += picture->activeSelf() ? 1 : 0;
  EXPECT_EQ(shownPictures, 1);
  EXPECT_TRUE(screen.loadingScreenPopupContainer->activeSelf());
  EXPECT_FALSE(screen.splashToMenuLoadingPopupContainer->activeSelf());

  // Opens again with no close in between, so this also checks that the earlier picture and popup
  // are switched off.
  FramesUntil(service_.OpenSplashToMenuTransitionScreen());
  EXPECT_EQ(Screen(), &screen) << "a second open reuses the instance";
  EXPECT_TRUE(screen.splashToMenuLoadingPopupContainer->activeSelf());
  EXPECT_FALSE(screen.loadingScreenPopupContainer->activeSelf());
  for (const auto* picture : screen.loadingScreenContainers) EXPECT_FALSE(picture->activeSelf());
}

TEST_F(TransitionScreenServiceTest, CloseThatFailsStillResetsTheFlags) {
  FramesUntil(service_.OpenTransitionScreen());
  const auto close = service_.CloseTransitionScreen();
  // Two frames are about 0.03 s of the 0.2 s fade, so the screen is destroyed in the middle of the
  // close.
  Frames(2);
  engine::Object::Destroy(&Screen()->gameObject());
  FramesUntil(close);
  EXPECT_TRUE(close.IsCompleted());
  // Completed but not successful means that the task ended with a failure instead of hanging.
  EXPECT_FALSE(close.IsCompletedSuccessfully());
  EXPECT_TRUE(service_.IsTransitionFinished()) << "a failed close left the transition marked as running";

  // The next open-and-close works from a fresh instance.
  FramesUntil(service_.OpenTransitionScreen());
  EXPECT_FALSE(service_.IsTransitionFinished());
  FramesUntil(service_.CloseTransitionScreen());
  EXPECT_TRUE(service_.IsTransitionFinished());
}

// Requests that overlap must never leave the cover up while reported
// finished, nor leave it reported running for good.
struct RaceCase {
  const char* name;
  bool openFirst;  // open runs, then a close starts after `lag` frames
  int lag;
  bool coverUpAfter;
};

class TransitionRaceTest : public TransitionScreenServiceTest, public ::testing::WithParamInterface<RaceCase> {};

TEST_P(TransitionRaceTest, OverlappingOpenAndCloseSettleConsistently) {
  const RaceCase& race = GetParam();
  engine::Task<> first, second;
  if (race.openFirst) {
    first = service_.OpenTransitionScreen();
    Frames(race.lag);
    second = service_.CloseTransitionScreen();
  } else {
    FramesUntil(service_.OpenTransitionScreen());
    first = service_.CloseTransitionScreen();
    Frames(race.lag);
    second = service_.OpenTransitionScreen();
  }
  FramesUntil(first);
  FramesUntil(second);
  // Another 60 frames let any late effect of the request that lost show itself before the state is
  // checked.
  Seconds(1);
  EXPECT_EQ(Shown() > 0.5f, race.coverUpAfter);
  EXPECT_EQ(service_.IsTransitionFinished(), !race.coverUpAfter);
  // Where the cover stays up, one more close has to bring it down, which it could not if the
  // overlap had left stale flags behind.
  if (race.coverUpAfter) {
    FramesUntil(service_.CloseTransitionScreen());
    EXPECT_TRUE(service_.IsTransitionFinished()) << "stuck: a later close did not finish the transition";
    EXPECT_FLOAT_EQ(Shown(), 0.0f);
  }
}

// The request started last wins in each case. A lag of 3 frames (0.05 s) falls inside the 0.2 s
// fade, 20 frames (0.33 s) fall after the fade but before the 0.5 s minimum is over, and 0 starts
// the second request in the same frame.
INSTANTIATE_TEST_SUITE_P(Races, TransitionRaceTest,
                         ::testing::Values(RaceCase{"CloseDuringOpen", true, 3, false},
                                           RaceCase{"CloseDuringMinimumTime", true, 20, false},
                                           RaceCase{"OpenDuringClose", false, 3, true},
                                           RaceCase{"OpenRightAfterCloseStarted", false, 0, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TransitionScreenServiceTest, NoWaitIsLeftAfterOpenAndClose) {
  // Taken as a baseline, so waits that the loop already holds do not count against the service.
  const std::size_t before = PendingWaits();
  FramesUntil(service_.OpenTransitionScreen());
  FramesUntil(service_.CloseTransitionScreen());
  Frames(2);
  EXPECT_EQ(PendingWaits(), before);
}

}  // namespace
}  // namespace app

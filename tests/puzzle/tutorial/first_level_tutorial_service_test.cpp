/*
 * Checks when the first-level tutorial runs and what it reports, with fakes that answer at once
 * and no bottle presenters at all. Start builds and starts the service over the fixture's shared
 * fakes; a test then steps the loop and reads the recorded analytics and the tap screen's
 * counters. The first report comes after about a second, so a test that expects silence has to run
 * the loop past that point, as a shorter run would be silent anyway.
 */
#include <gtest/gtest.h>

#include "engine/runtime/log.h"
#include "engine/runtime/player_loop.h"
#include "level/level_progression.h"
#include "puzzle/powerups/power_up_doubles.h"
#include "puzzle/tutorial/first_level_tutorial_service.h"
#include "support/fixed_user_progression.h"

namespace puzzle {
namespace {

using Strings = std::vector<std::string>;

// FinishTutorial only counts and leaves active as it is, so a test can see whether the service
// called it.
class FakeTutorial final : public level::ITutorialService {
 public:
  [[nodiscard]] bool IsTutorialActive() const override { return active; }
  void FinishTutorial() override { ++finished; }
  bool active = true;
  int finished = 0;
};

// Show keeps the message, drops the callback and completes at once, so no tap is ever waited for.
class FakeTap final : public level::TutorialTapScreenPresenter {
 public:
  engine::Task<> Show(engine::GameObject&, std::string message, std::function<engine::Task<>()>) override {
    shown.push_back(std::move(message));
    return engine::Task<>::CompletedTask();
  }
  void Hide() override { ++hides; }
  Strings shown;
  int hides = 0;
};

// The wait for the screen is already over when asked for, so the delay measured in these tests
// does not come from here.
class ReadyScreen final : public level::MainGameplayScreenPresenter {
 public:
  engine::Task<> WaitForInstance() override { return engine::Task<>::CompletedTask(); }
  level::MainGameplayScreen* ScreenInstance() override { return nullptr; }
  void UpdateLayout(bool) override {}
};

// The run's decisions and reports; the taps themselves are played in the
// sandbox level tests.
class FirstLevelTutorialServiceTest : public ::testing::Test {
 protected:
  // The presenter dictionary passed in is new and empty, so no step can find its bottle, whatever
  // its index.
  std::shared_ptr<FirstLevelTutorialService> Start(std::vector<app::FirstLevelTutorialStepConfig> steps) {
    auto service = std::make_shared<FirstLevelTutorialService>(
        tutorial, progression, levelProgression,
        std::make_shared<app::FirstLevelTutorialConfigScriptableObject>(std::move(steps)),
        std::make_shared<BottlePresenterDictionary>(), tap, std::make_shared<ReadyScreen>(), analytics);
    service->Start();
    return service;
  }

  engine::PlayerLoop loop;
  engine::LogCapture log;
  std::shared_ptr<FakeTutorial> tutorial = std::make_shared<FakeTutorial>();
  std::shared_ptr<test_support::FixedUserProgression> progression =
      std::make_shared<test_support::FixedUserProgression>();
  std::shared_ptr<level::LevelProgression> levelProgression = std::make_shared<level::LevelProgression>();
  std::shared_ptr<FakeTap> tap = std::make_shared<FakeTap>();
  std::shared_ptr<testing::RecordingAnalytics> analytics = std::make_shared<testing::RecordingAnalytics>();
};

TEST_F(FirstLevelTutorialServiceTest, RunsOnlyOnLevelOneWhileActiveAndWithSteps) {
  struct Case {
    const char* name;
    int level;
    bool active;
    bool withSteps;
  };
  // Each row breaks one of the three conditions and meets the other two, so a failure points to
  // the condition that was ignored.
  for (const Case& c :
       {Case{"level_two", 2, true, true}, Case{"finished", 1, false, true}, Case{"no_steps", 1, true, false}}) {
    SCOPED_TRACE(c.name);
    analytics->calls.clear();
    progression->SetCurrentLevel(c.level);
    tutorial->active = c.active;
    auto service = Start(c.withSteps ? std::vector<app::FirstLevelTutorialStepConfig>{{0, "a", {}}}
                                     : std::vector<app::FirstLevelTutorialStepConfig>{});
    // 90 frames are 1.5 seconds, half a second past the time at which a running tutorial reports
    // its screen.
    loop.StepFrames(90, 1.0 / 60.0);
    EXPECT_TRUE(analytics->calls.empty());
    EXPECT_EQ(tap->hides, 0);
    service->Dispose();
  }
}

// Level 1's record refused: a replay stands in for it, or the progress has
// passed over it to level 2. Its steps would hold the player on bottles of
// another level, so the tutorial is left out, with a warning.
TEST_F(FirstLevelTutorialServiceTest, IsLeftOutWhenAnotherLevelIsPlayedInPlaceOfLevelOne) {
  for (const bool replay : {true, false}) {
    SCOPED_TRACE(replay ? "replay" : "passed over");
    // The warnings are compared as a whole list, so the one from the first pass must be gone
    // before the second.
    log.Clear();
    levelProgression->SetIsReplay(replay);
    // Each pass sets up only one of the two causes: a replay with realLevel 0, or no replay with
    // realLevel 1, which is level 2 counted from zero.
    progression->realLevel = replay ? 0 : 1;
    auto service = Start({{0, "a", {}}});
    loop.StepFrames(90, 1.0 / 60.0);
    EXPECT_TRUE(analytics->calls.empty());
    EXPECT_EQ(tap->hides, 0);
    EXPECT_EQ(log.Messages(engine::LogType::Warning),
              Strings{"The first-level tutorial is left out: level 1 cannot be played, and its steps are for it"});
    service->Dispose();
  }
}

TEST_F(FirstLevelTutorialServiceTest, StepsWithoutTheirBottleArePassedOver) {
  auto service = Start({{7, "a", {}}, {8, "b", {}}});
  // 50 frames are about 0.83 seconds and the next 20 bring it to about 1.17, so the report must
  // fall between the two checks.
  loop.StepFrames(50, 1.0 / 60.0);
  EXPECT_TRUE(analytics->calls.empty()) << "the screen is reported after a second";
  loop.StepFrames(20, 1.0 / 60.0);
  EXPECT_EQ(analytics->calls, Strings{"shown 27 0"});
  EXPECT_TRUE(tap->shown.empty());
  // Passing over every step hides the tap screen once, although nothing was shown on it, and does
  // not count as finishing the tutorial.
  EXPECT_EQ(tutorial->finished, 0);
  EXPECT_EQ(tap->hides, 1);
  service->Dispose();
}

TEST_F(FirstLevelTutorialServiceTest, TheStartDelayOutlivesTheLevel) {
  auto service = Start({{7, "a", {}}});
  loop.StepFrames(10, 1.0 / 60.0);
  // Only a sixth of a second has passed, so the service is disposed and the test's pointer to it
  // dropped while the delay still runs. The report must come all the same, so the delayed part
  // cannot depend on the test keeping the service.
  service->Dispose();
  service.reset();
  loop.StepFrames(60, 1.0 / 60.0);
  EXPECT_EQ(analytics->calls, Strings{"shown 27 0"});
}

}  // namespace
}  // namespace puzzle

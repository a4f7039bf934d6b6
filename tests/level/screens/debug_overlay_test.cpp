/*
 * Exercises the debug overlay against a real level switching service and real triggers, with
 * everything the buttons set off written to one shared log. The overlay loads only while the debug
 * setting is on, so a test either sets the flag before Enter or toggles it afterwards, then calls
 * Shown to step frames until the view is there. Because the two screen presenters and the trigger
 * subscriptions write to the same log, comparing it checks order as well as content.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "devtools/debug_level_switching_service.h"
#include "engine/ui/text_label.h"
#include "level/level_progression.h"
#include "level/screens/debug_gameplay_screen_presenter.h"
#include "screens_fixture.h"
#include "support/counted_chapter_service.h"
#include "support/fixed_user_progression.h"

namespace level::screens::testing {
namespace {

// Notes each Exit it is asked for in a shared log.
class RecordingPresenter final : public IGameplayScreenPresenter {
 public:
  // The log is held by reference, so the vector has to outlive this presenter; the fixture
  // declares log_ ahead of main_ and topBar_ for that reason.
  RecordingPresenter(std::string name, std::vector<std::string>& log) : name_(std::move(name)), log_(log) {}
  engine::Task<> Enter() override { return engine::Task<>::CompletedTask(); }
  engine::Task<> Exit() override {
    log_.push_back("exit " + name_);
    return engine::Task<>::CompletedTask();
  }

 private:
  std::string name_;
  std::vector<std::string>& log_;
};

class DebugOverlayTest : public ScreensTest {
 protected:
  DebugOverlayTest() {
    RegisterDebugGameplayScreenPrefab();
    // Level 5 is the starting point the expectations build on: the label shows 5, Next gives 6,
    // Previous gives 4, and Win and Lose leave it at 5.
    userProgression_.SetCurrentLevel(5);
    const auto note = [this](const char* what) { return [this, what] { log_.push_back(what); }; };
    fired_.push_back(win_.Fired.Subscribe(note("win")));
    fired_.push_back(reload_.Fired.Subscribe(note("reload-game-scene")));
    // ForceLose is read at the moment the trigger fires, so "yes" in the log proves it already
    // held by then. A presenter that fired the trigger first would log "no".
    fired_.push_back(loseRevivable_.Fired.Subscribe([this] {
      log_.push_back(std::string("lose-revivable, force-lost ") + (levelProgression_.ForceLose() ? "yes" : "no"));
    }));
  }

  // The frames matter most after a toggle, whose loading the test has no task to await; here they
  // give it a third of a second to finish.
  DebugGameplayScreen& Shown() {
    loop_.StepFrames(20, 1.0 / 60);
    DebugGameplayScreen* screen = presenter_.ScreenInstance();
    EXPECT_NE(screen, nullptr);
    return *screen;
  }

  FakeDebugService debug_;
  test_support::FixedUserProgression userProgression_;
  test_support::CountedChapterService catalogue_{40};
  // Works on the same progression object that the presenter receives and the tests read, so a
  // level switch shows up in CurrentLevelNumber.
  devtools::DebugLevelSwitchingService switcher_{userProgression_, catalogue_};
  LevelProgression levelProgression_;
  app::WinTrigger win_;
  app::LoseRevivableTrigger loseRevivable_;
  app::ReloadGameSceneTrigger reload_;
  std::vector<std::string> log_;
  // Keeps the subscriptions alive for the whole test. Declared after the triggers and the log, it
  // is destroyed before them, so no handler outlives what it writes to.
  std::vector<engine::Subscription> fired_;
  RecordingPresenter main_{"main", log_};
  RecordingPresenter topBar_{"top bar", log_};
  // Declared last because it is built from the members above and must be destroyed before them.
  DebugGameplayScreenPresenter presenter_{handles_,
                                          {switcher_, debug_, safeArea_, camera_, win_, loseRevivable_, reload_,
                                           userProgression_, levelProgression_, main_, topBar_}};
};

TEST_F(DebugOverlayTest, WithTheSettingOffNothingLoadsUntilTheTesterSwitchesItOnAndOffRemovesItAtOnce) {
  Await(presenter_.Enter());
  EXPECT_EQ(presenter_.ScreenInstance(), nullptr);
  EXPECT_EQ(handles_.DebugScreenHandle->Instance(), nullptr);

  debug_.ToggleGameplayButtons(true);
  Shown();
  // No frame is stepped between this call and the checks, so both the presenter and the handle
  // must have let go of the view by the time the toggle returns.
  debug_.ToggleGameplayButtons(false);
  EXPECT_EQ(presenter_.ScreenInstance(), nullptr);
  EXPECT_EQ(handles_.DebugScreenHandle->Instance(), nullptr);
}

TEST_F(DebugOverlayTest, ShowsTheCurrentLevelWhenLoaded) {
  debug_.showGameplayButtons = true;
  Await(presenter_.Enter());
  EXPECT_EQ(Shown().levelNumberText->text(), "LevelNumber  5");
}

TEST_F(DebugOverlayTest, AfterExitTogglingLoadsNothing) {
  debug_.showGameplayButtons = true;
  Await(presenter_.Enter());
  Shown();
  EXPECT_TRUE(presenter_.Exit().IsCompleted());
  EXPECT_EQ(presenter_.ScreenInstance(), nullptr);
  // The setting is already on, so it goes off first to make the next call a real change. A
  // presenter still listening after Exit would load the overlay on that second toggle, and the
  // five frames give such a load time to appear.
  debug_.ToggleGameplayButtons(false);
  debug_.ToggleGameplayButtons(true);
  loop_.StepFrames(5, 1.0 / 60);
  EXPECT_EQ(presenter_.ScreenInstance(), nullptr);
}

struct DebugButtonCase {
  const char* name;
  // A pointer to member lets a table row name a button before any screen exists; the test applies
  // it to the live screen.
  DebugGameplayScreen::Button* DebugGameplayScreen::*button;
  std::vector<std::string> log;
  int levelAfter;
};

class DebugButtons : public DebugOverlayTest, public ::testing::WithParamInterface<DebugButtonCase> {};

TEST_P(DebugButtons, EachButtonMovesTheFlowItsWay) {
  debug_.showGameplayButtons = true;
  Await(presenter_.Enter());
  // Member access binds tighter than the pointer-to-member operator, so this reads as
  // Shown().*(GetParam().button) and needs no parentheses.
  Tap(Shown().*GetParam().button);
  // The order counts: for Next the top bar exits, then the main screen, and only then does the
  // scene reload. A reload fired before the exits would fail here.
  EXPECT_EQ(log_, GetParam().log);
  EXPECT_EQ(userProgression_.CurrentLevelNumber(), GetParam().levelAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, DebugButtons,
    ::testing::Values(DebugButtonCase{"Next",
                                      &DebugGameplayScreen::nextLevelButton,
                                      {"exit top bar", "exit main", "reload-game-scene"},
                                      6},
                      DebugButtonCase{"Previous",
                                      &DebugGameplayScreen::previousLevelButton,
                                      {"exit top bar", "exit main", "reload-game-scene"},
                                      4},
                      DebugButtonCase{"Win", &DebugGameplayScreen::winButton, {"win"}, 5},
                      DebugButtonCase{"Lose", &DebugGameplayScreen::loseButton, {"lose-revivable, force-lost yes"}, 5}),
    [](const auto& info) { return std::string(info.param.name); });

struct PerfectCase {
  const char* name;
  bool perfect;
  int column;
  std::string text;
};

class PerfectBlockInfo : public DebugOverlayTest, public ::testing::WithParamInterface<PerfectCase> {};

TEST_P(PerfectBlockInfo, NamesTheFlagAndTheColumn) {
  debug_.showGameplayButtons = true;
  Await(presenter_.Enter());
  DebugGameplayScreen& screen = Shown();
  screen.SetPerfectBlockInfo(GetParam().perfect, GetParam().column);
  EXPECT_EQ(screen.perfectBlockText->text(), GetParam().text);
}

// Column -1 stands for no column and prints as "N/A", while 2 prints unchanged because the text
// itself says the count starts at zero.
INSTANTIATE_TEST_SUITE_P(
    Columns, PerfectBlockInfo,
    ::testing::Values(PerfectCase{"NoColumn", true, -1, "Perfect Block: True, for column N/A (0-based)"},
                      PerfectCase{"Column", false, 2, "Perfect Block: False, for column 2 (0-based)"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace level::screens::testing

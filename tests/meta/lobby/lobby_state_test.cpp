// The lobby as the app's lobby state drives it: where each tap leads.
#include <gtest/gtest.h>

#include "analytics/api/i_gameplay_stats_tracker.h"
#include "app/states/menu_state.h"
#include "lobby_fixture.h"

namespace meta::testing {
namespace {

// Transitions here complete at the moment they are asked for, so the menu state's waits on the
// cover end without stepping frames.
class NoCover final : public app::ITransitionScreenService {
 public:
  engine::Task<> OpenTransitionScreen() override { return engine::Task<>::CompletedTask(); }
  engine::Task<> OpenSplashToMenuTransitionScreen() override { return engine::Task<>::CompletedTask(); }
  engine::Task<> CloseTransitionScreen() override { return engine::Task<>::CompletedTask(); }
  [[nodiscard]] bool IsTransitionFinished() const override { return true; }
};

class NoScenes final : public app::ISceneLoader {
 public:
  engine::Task<> LoadSceneAsync(const std::string&, app::LoadSceneMode) override {
    return engine::Task<>::CompletedTask();
  }
};

class NoStats final : public analytics::IGameplayStatsTracker {
 public:
  void IncreaseNumberOfMoves() override {}
  void IncreaseGoalProgress(const std::string&) override {}
};

// Runs the lobby under a real MenuState rather than the presenter alone. The watched triggers
// leave their names in fired, so a test taps a button and compares that list with the place it
// expects.
class LobbyStateTest : public LobbyTest {
 protected:
  void SetUp() override {
    Build();
    // Watching starts before the state exists, so a trigger fired while entering would show up in
    // the tests as well. The list holds pointers because an initializer_list cannot hold
    // references.
    for (flow::AppStateTrigger* trigger :
         std::initializer_list<flow::AppStateTrigger*>{&settings_, &forward_, &profile_, &livesInventory_, &shop})
      Watch(*trigger);
    state_ = std::make_unique<app::MenuState>(settings_, forward_, scenes_, cover_, *lobby, *bar, profile_, shop,
                                              livesInventory_, *session->lives, reports, stats_, *infinite);
    Await(state_->Enter());
    // Thirty frames are half a second, which lets the entry settle before a test taps anything.
    loop.StepFrames(30, 1.0 / 60);
  }

  app::SettingsTrigger settings_;
  Calmorren::Game::ForwardTrigger forward_;
  app::ProfileSettingsTrigger profile_;
  app::LivesInventoryTrigger livesInventory_;
  NoScenes scenes_;
  NoCover cover_;
  NoStats stats_;
  // Declared last, so it is destroyed before the triggers and doubles it was built with.
  std::unique_ptr<app::MenuState> state_;
};

TEST_F(LobbyStateTest, StartWithLivesGoesToTheLevel) {
  EXPECT_EQ(Screen().levelLabel->text(), "Level 1");
  Tap(*Screen().startButton);
  EXPECT_EQ(fired, (std::vector<std::string>{"forward"}));
  EXPECT_EQ(session->lives->CurrentLives(), 5) << "starting costs no life in the lobby";
}

TEST_F(LobbyStateTest, StartWithoutLivesStillClicksAndOpensTheLivesInventory) {
  // The lives run out after the lobby was entered, so the tap must go by the count at that time,
  // not the one at entry.
  SetAvailable(0);
  Tap(*Screen().startButton);
  EXPECT_EQ(fired, (std::vector<std::string>{"lives-inventory"}));
  EXPECT_EQ(reports.calls, (std::vector<std::string>{"Interaction MenuScreen 11"}));
  EXPECT_EQ(haptics.Count(device::GlimoHapticType::ButtonTap), 1);
  EXPECT_EQ(audio.Count("ForwardButtonPressed"), 1);
}

TEST_F(LobbyStateTest, EachButtonLeadsToItsPlace) {
  struct Case {
    // A function instead of a reference, so the component is looked up when its case runs. The
    // lambdas spell out their return type because a deduced one would be a copy of the component,
    // not the component on screen.
    std::function<const engine::Component&()> target;
    std::vector<std::string> fired;
  };
  const std::vector<Case> cases{
      {[this]() -> const engine::Component& { return *Screen().settingsButton; }, {"settings"}},
      {[this]() -> const engine::Component& { return *Screen().userProfileButton; }, {"profile-settings"}},
      {[this]() -> const engine::Component& { return *Screen().CoinsWidget()->purchaseCoinsButton; }, {"shop"}},
      {[this]() -> const engine::Component& { return *Bar().tabs[0]->toggle; }, {"shop"}},
  };
  for (const Case& c : cases) {
    // The list grows across taps: without this the second case would compare settings and
    // profile-settings with profile-settings alone.
    fired.clear();
    Tap(c.target());
    EXPECT_EQ(fired, c.fired);
  }
}

}  // namespace
}  // namespace meta::testing

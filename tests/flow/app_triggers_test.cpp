/*
 * Checks the ids of the application and level triggers, the decorator that reports a screen before
 * its state is entered, and that two triggers with the same id move only the layers wired to them.
 * The analytics recorder writes to the same journal as the probe states, so a report can be placed
 * among the state calls. The forward test stacks a gameplay layer on a suspended application layer
 * and fires each trigger in turn, which shows that transitions follow the trigger object and not
 * its id.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/api/app_state_with_screen_analytics_decorator.h"
#include "app/api/app_triggers.h"
#include "flow_fixture.h"
#include "level/api/gameplay_state.h"
#include "support/quiet_analytics_service.h"

namespace flow::testing {
namespace {

using ::testing::ElementsAre;

// The first string of each pair is the trigger's own id, the second the expected one. Two separate
// ForwardTrigger types both answer forward, so an id does not single out one trigger.
TEST(TriggerIdsTest, EveryTriggerHasItsId) {
  const std::vector<std::pair<std::string, std::string>> ids = {
      {app::TutorialTrigger().DisplayName(), "tutorial"},
      {app::VersionUpdateTrigger().DisplayName(), "version-update"},
      {Calmorren::Game::ForwardTrigger().DisplayName(), "forward"},
      {app::SettingsTrigger().DisplayName(), "settings"},
      {app::BackTrigger().DisplayName(), "back"},
      {app::HowToPlayTrigger().DisplayName(), "how-to-play"},
      {app::ReturnToMenuAttemptedTrigger().DisplayName(), "return-to-menu-attempted"},
      {app::ReturnToMenuConfirmedTrigger().DisplayName(), "return-to-menu-confirmed"},
      {app::ReloadGameSceneTrigger().DisplayName(), "reload-game-scene"},
      {app::ProfileSettingsTrigger().DisplayName(), "profile-settings"},
      {app::LivesInventoryTrigger().DisplayName(), "lives-inventory"},
      {app::LoseOfferPurchaseTrigger().DisplayName(), "lose-offer-purchase"},
      {app::LoseOfferCompletedTrigger().DisplayName(), "lose-offer-completed"},
      {app::WinTrigger().DisplayName(), "win"},
      {app::LoseRevivableTrigger().DisplayName(), "lose-revivable"},
      {app::LoseTrigger().DisplayName(), "lose"},
      {app::ReviveTrigger().DisplayName(), "revive"},
      {app::SettingsGameplayTrigger().DisplayName(), "gameplay-settings"},
      {app::GlimoShopTrigger().DisplayName(), ""},
      {level::BackwardTrigger().DisplayName(), "backward"},
      {Game::Gameplay::GameplayStateMachine::ForwardTrigger().DisplayName(), "forward"},
      {level::RestartConfirmedTrigger().DisplayName(), "restart-confirmed"},
      {level::RestartLevelAttemptedTrigger().DisplayName(), "restart-level-attempted"},
  };
  for (const auto& [id, expected] : ids) EXPECT_EQ(id, expected);
}

class RecordingAnalytics final : public test_support::QuietAnalyticsService {
 public:
  explicit RecordingAnalytics(std::shared_ptr<Journal> journal) : journal_(std::move(journal)) {}
  void SendScreenShown(analytics::ScreenType screen, analytics::ScreenSourceType source) override {
    // The MenuScreen and menu source used below give "shown MenuScreen 1", the 1 being the numeric
    // value of the source.
    journal_->push_back("shown " + analytics::ToString(screen) + " " + std::to_string(static_cast<int>(source)));
  }

 private:
  // Shared with the probe states, so reports and state calls fall into one order.
  std::shared_ptr<Journal> journal_;
};

class DecoratorTest : public FlowFixture {};

TEST_F(DecoratorTest, ReportsBeforeEveryEntryAndIsAStateOfItsOwn) {
  auto plain = State("menu");
  // The decorator wraps plain, so both write menu lines, yet the machine holds them as two states
  // with transitions of their own.
  auto decorated = std::make_shared<app::AppStateWithScreenAnalyticsDecorator>(
      plain, analytics::ScreenType::MenuScreen, analytics::ScreenSourceType::menu,
      std::make_shared<RecordingAnalytics>(journal));
  auto other = State("other");
  auto toPlain = Trigger("plain");
  auto toDecorated = Trigger("decorated");
  auto back = Trigger("back");
  machine->AddLayers({AppStateLayerBuilder::New(other, "App")
                          .Connect(other, plain, toPlain)
                          .Connect(other, decorated, toDecorated)
                          .Connect(plain, other, back)
                          .Connect(decorated, other, back)
                          .Build()});
  machine->Start().Forget();
  Take();
  FireOnNextFrame(toPlain);
  EXPECT_EQ(machine->CurrentState(), plain.get());
  FireOnNextFrame(back);
  FireOnNextFrame(toDecorated);
  EXPECT_EQ(machine->CurrentState(), decorated.get());
  FireOnNextFrame(back);
  FireOnNextFrame(toDecorated);
  // Five switches: four lines each for the first, second and fourth, and five for the third and
  // fifth, which enter the decorated state. The report comes after other.Unload and directly
  // before menu.Enter.
  EXPECT_THAT(Take(), ElementsAre("other.Exit", "menu.Load", "other.Unload", "menu.Enter",  // plain
                                  "menu.Exit", "other.Load", "menu.Unload", "other.Enter",  //
                                  "other.Exit", "menu.Load", "other.Unload", "shown MenuScreen 1", "menu.Enter",
                                  "menu.Exit", "other.Load", "menu.Unload", "other.Enter",  //
                                  "other.Exit", "menu.Load", "other.Unload", "shown MenuScreen 1", "menu.Enter"));
}

class Stepper final : public level::GameplayState {
 public:
  using GameplayState::GameplayState;
  engine::Task<> Enter() override { return engine::Task<>::CompletedTask(); }
  engine::Task<> Exit() override { return engine::Task<>::CompletedTask(); }
  // Lets the test make the call a gameplay state uses to move on; it fires the trigger given to
  // the constructor.
  void Next() { ProceedToNextState(); }
};

TEST_F(FlowFixture, TheTwoForwardTriggersReachOnlyTheirOwnLayers) {
  auto appForward = std::make_shared<Calmorren::Game::ForwardTrigger>();
  auto levelForward = std::make_shared<Game::Gameplay::GameplayStateMachine::ForwardTrigger>();
  auto game = State("game");
  auto lobby = State("lobby");
  // Both steppers fire the same trigger, and only the transition leaving the current state
  // answers, so each Next moves one step.
  auto initial = std::make_shared<Stepper>(levelForward);
  auto prepare = std::make_shared<Stepper>(levelForward);
  auto main = State("main");
  auto app = AppStateLayerBuilder::New(game, "Application Layer").Connect(game, lobby, appForward).Add(lobby).Build();
  auto gameplay = AppStateLayerBuilder::New(initial, "Gameplay Layer")
                      .Connect(initial, prepare, levelForward)
                      .Connect(prepare, main, levelForward)
                      .Add(main)
                      .Build();
  machine->AddLayers({app});
  machine->Start().Forget();
  machine->AddAndPushLayer(gameplay).Forget();
  FireOnNextFrame(appForward);
  // The application layer's game state is suspended but wired: the app's
  // forward moves it, popping the gameplay layer; the level's does not.
  EXPECT_EQ(machine->CurrentState(), lobby.get());

  // Puts the application layer back in game, the state appForward has just left, so that a mix-up
  // of the two triggers would show as a move to lobby.
  machine->SetState(game).Forget();
  machine->AddAndPushLayer(gameplay).Forget();
  // Next fires outside a frame, and the tick of the following one carries the request out.
  initial->Next();
  Frames();
  EXPECT_EQ(machine->CurrentState(), prepare.get());
  prepare->Next();
  Frames();
  EXPECT_EQ(machine->CurrentState(), main.get());
  // The front of the active layers is the bottom one. It stays in game although levelForward,
  // which has the same id as appForward, fired twice.
  EXPECT_EQ(machine->ActiveLayers().front()->CurrentState(), game.get());
}

}  // namespace
}  // namespace flow::testing

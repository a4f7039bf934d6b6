#include "level/flow/lose_revivable_gameplay_screen_presenter.h"

#include <gtest/gtest.h>

#include "engine/runtime/player_loop.h"
#include "engine/runtime/world.h"
#include "flow_doubles.h"
#include "level/level_end_conditions.h"
#include "level/level_progression.h"
#include "meta/doubles/recording_haptics.h"

namespace level::gameplay::testing {
namespace {

class ScreenDouble final : public ILoseRevivableGameplayScreen, Recorder {
 public:
  using Recorder::Recorder;
  meta::CoinsWidget* CoinsWidget() override { return nullptr; }
  meta::LivesWidget* LivesWidget() override { return nullptr; }
  void SetContinueStepOutOfMoves(int moves) override { Note(fmt::format("continue step {}", moves)); }
  void SetPromptStep() override { Note("prompt step"); }
  void SetTryAgainButtonVisibility(bool visible) override { tryAgainVisible = visible; }
  void SetLoseOfferVisibility(bool) override {}
  void SetCamera(engine::Camera*) override {}
  void SetRevivePrice(int price) override { revivePrice = price; }
  void SetLoseReason(LoseReason) override { Note("force banner"); }
  void Open(bool) override { Note("open"); }
  engine::Task<> CloseAsync() override {
    Note("close");
    return engine::Task<>::CompletedTask();
  }
  engine::Event<>& ReviveButtonClicked() override { return revive; }
  engine::Event<>& CloseButtonClicked() override { return close; }
  engine::Event<>& ClickedCoinsWidget() override { return coins; }
  engine::Event<>& AdsButtonClicked() override { return ads; }
  bool tryAgainVisible = true;
  int revivePrice = -1;
  engine::Event<> revive, close, coins, ads;
};

class ScreenSource final : public ILoseRevivableScreenSource {
 public:
  explicit ScreenSource(std::shared_ptr<ScreenDouble> screen) : screen_(std::move(screen)) {}
  engine::Task<ILoseRevivableGameplayScreen*> GetInstanceAsync() override {
    alive = true;
    return engine::Task<ILoseRevivableGameplayScreen*>::FromResult(screen_.get());
  }
  [[nodiscard]] bool HasInstance() const override { return alive; }
  void DestroyInstance() override { alive = false; }
  bool alive = false;

 private:
  std::shared_ptr<ScreenDouble> screen_;
};

class NoCoinsWidget final : public meta::CoinsWidgetPresenter {
 public:
  engine::Task<> Enter(meta::CoinsWidget*) override { return engine::Task<>::CompletedTask(); }
  engine::Task<> Exit() override { return engine::Task<>::CompletedTask(); }
  void Dispose() override {}
};

class NoLivesWidget final : public meta::LivesWidgetPresenter {
 public:
  void Enter(meta::LivesWidget*) override {}
  void Exit() override {}
};

// The price doubles with every revive from 100.
class DoublingPrice final : public IPlayOnService {
 public:
  [[nodiscard]] int GetRevivePrice(int reviveCount) const override { return 100 << reviveCount; }
};

class GameEndFlowSource final : public Calmorren::Data::IDataSource<app::GameEndFlow> {
 public:
  UpdatedEvent& Updated() override { return updated_; }
  Calmorren::Data::ActionResult<app::GameEndFlow> Load() override { return {value, 0}; }
  app::GameEndFlow value;

 private:
  UpdatedEvent updated_;
};

class LoseRevivableTest : public ::testing::Test {
 protected:
  LoseRevivableTest() {
    loop_.Service<engine::World>();
    auto level = std::make_shared<FakeLevel>(4);
    level->LoseLevelEndConditions().push_back(std::make_shared<ForceLevelEndCondition>(progression));
    progression->SetCurrentLevel(level);
    progression->SetForceLose(true);
    config->value.playOn.moves = 5;
  }
  void Enter() {
    const engine::Task<> entered = presenter.Enter();
    ASSERT_TRUE(entered.IsCompletedSuccessfully());
  }
  // Closes until the screen gives the level up; the closes it took.
  int ClosesUntilGivenUp() {
    int closes = 0;
    bool gaveUp = false;
    auto sub = presenter.CloseClicked.Subscribe([&] { gaveUp = true; });
    while (!gaveUp && closes < 5) {
      screen->close.Raise();
      ++closes;
    }
    return closes;
  }

  engine::PlayerLoop loop_;
  std::shared_ptr<Journal> journal = std::make_shared<Journal>();
  std::shared_ptr<ScreenDouble> screen = std::make_shared<ScreenDouble>(journal);
  std::shared_ptr<ScreenSource> source = std::make_shared<ScreenSource>(screen);
  std::shared_ptr<LevelProgression> progression = std::make_shared<LevelProgression>();
  std::shared_ptr<GameEndFlowSource> config = std::make_shared<GameEndFlowSource>();
  std::shared_ptr<InfiniteLives> infinite = std::make_shared<InfiniteLives>();
  std::shared_ptr<Analytics> analytics = std::make_shared<Analytics>(journal);
  std::shared_ptr<app::LoseOfferPurchaseTrigger> loseOfferPurchase = std::make_shared<app::LoseOfferPurchaseTrigger>();
  LoseRevivableGameplayScreenPresenter presenter{
      {source, progression, std::make_shared<DoublingPrice>(), config, std::make_shared<NoCamera>(),
       std::make_shared<NoCoinsWidget>(), std::make_shared<NoLivesWidget>(), infinite, std::make_shared<Audio>(journal),
       analytics, std::make_shared<meta::testing::RecordingHaptics>(), loseOfferPurchase, nullptr}};
};

struct StepsRow {
  app::LoseFlowStepConfig steps;
  bool infiniteLives;
  std::vector<std::string> shown;  // the step lines, first on entry
  int closes;
};

class LoseStepsTest : public LoseRevivableTest, public ::testing::WithParamInterface<StepsRow> {};

TEST_P(LoseStepsTest, TheCloseButtonWalksTheConfiguredStepsThenGivesTheLevelUp) {
  config->value.loseFlowSteps = GetParam().steps;
  infinite->active = GetParam().infiniteLives;
  Enter();
  EXPECT_EQ(ClosesUntilGivenUp(), GetParam().closes);
  Journal steps;
  for (const auto& line : *journal)
    if (line.ends_with("step") || line.starts_with("continue step")) steps.push_back(line);
  EXPECT_EQ(steps, GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    StepsAndInfiniteLives, LoseStepsTest,
    ::testing::Values(StepsRow{app::LoseFlowStepConfig::Both, false, {"continue step 5", "prompt step"}, 2},
                      StepsRow{app::LoseFlowStepConfig::Both, true, {"continue step 5"}, 1},
                      StepsRow{app::LoseFlowStepConfig::Continue, false, {"continue step 5"}, 1},
                      StepsRow{app::LoseFlowStepConfig::Prompt, false, {"prompt step"}, 1},
                      // No step left: the continue step by default.
                      StepsRow{app::LoseFlowStepConfig::Prompt, true, {"continue step 5"}, 1},
                      StepsRow{static_cast<app::LoseFlowStepConfig>(7), false, {"continue step 5"}, 1}));

TEST_F(LoseRevivableTest, ThePriceFollowsTheRevivesAndTryAgainShowsOnlyWhenConfigured) {
  progression->SetRevivesCount(2);
  config->value.enableTryAgain = false;
  Enter();
  EXPECT_EQ(screen->revivePrice, 400);
  EXPECT_FALSE(screen->tryAgainVisible);
  EXPECT_EQ(std::count(journal->begin(), journal->end(), "force banner"), 1);
}

TEST_F(LoseRevivableTest, EveryChoiceIsReportedAndRelayed) {
  Enter();
  int revives = 0, tries = 0, coins = 0;
  auto a = presenter.ReviveClicked.Subscribe([&] { ++revives; });
  auto b = presenter.TryAgainClicked.Subscribe([&] { ++tries; });
  auto c = presenter.CoinsWidgetClicked.Subscribe([&] { ++coins; });
  journal->clear();
  screen->revive.Raise();
  screen->ads.Raise();
  screen->coins.Raise();
  EXPECT_EQ((std::vector<int>{revives, tries, coins}), (std::vector<int>{1, 1, 1}));
  int fired = 0;
  auto d = loseOfferPurchase->Fired.Subscribe([&] { ++fired; });
  presenter.LoseOfferClicked();
  EXPECT_EQ(fired, 1);
}

TEST_F(LoseRevivableTest, ExitClosesAndReleasesTheViewAndAViewAlreadyGoneIsOnlyReleased) {
  Enter();
  journal->clear();
  ASSERT_TRUE(presenter.Exit().IsCompletedSuccessfully());
  EXPECT_EQ(*journal, (Journal{"close"}));
  EXPECT_FALSE(source->alive);
  Enter();
  source->alive = false;  // the scene destroyed it
  journal->clear();
  ASSERT_TRUE(presenter.Exit().IsCompletedSuccessfully());
  EXPECT_EQ(*journal, Journal{});
  screen->close.Raise();
  EXPECT_EQ(*journal, Journal{}) << "handlers are detached";
}

}  // namespace
}  // namespace level::gameplay::testing

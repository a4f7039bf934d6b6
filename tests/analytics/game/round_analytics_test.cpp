/*
 * Drives the start, ticks, focus changes and end of a round through the services and checks the
 * events, counters and files that result. A test opens a round with HandleGameStart(), moves time
 * with Seconds() and closes it with HandleGameEnd(); the tracker in `run` holds the open round in
 * between. Round lengths come from the fixture's own clock, so they are exact. Restart() builds a
 * new run over the same folder, which shows what outlives a process.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <regex>

#include "analytics/game/application_focus_analytics_tracker.h"
#include "analytics/game/game_analytics_fixture.h"
#include "analytics/game/game_start_end_analytics_service.h"
#include "level/api/goal_win_condition.h"
#include "support/fixed_user_progression.h"
#include "support/manual_unity_events.h"

namespace analytics::testing {
namespace {

// A level with two goals, 3 "orders" and 2 "figures", and no lose conditions. The goals sit on the
// win conditions, which is where the round's initial goals come from.
class TestLevel final : public level::ILevel {
 public:
  TestLevel() {
    Add(std::make_shared<level::LevelCompleteAllOrdersWinCondition>(), "orders", 3);
    Add(std::make_shared<level::LevelCompleteTargetBottlesWinCondition>(), "figures", 2);
    // A condition without a goal adds nothing.
    win_.push_back(std::make_shared<level::LevelCompleteAllOrdersWinCondition>());
  }
  [[nodiscard]] std::string Guid() const override { return "b3f1c2d4-guid"; }
  level::EndConditions& LoseLevelEndConditions() override { return lose_; }
  level::EndConditions& WinLevelEndConditions() override { return win_; }
  [[nodiscard]] analytics::GameType GameType() const override { return analytics::GameType::Main; }
  [[nodiscard]] analytics::GameSubType GameSubType() const override { return analytics::GameSubType::Figure; }

 private:
  void Add(std::shared_ptr<level::GoalWinCondition> condition, const std::string& type, int target) {
    condition->SetGoal(std::make_shared<level::Goal>(type, target));
    win_.push_back(std::move(condition));
  }
  level::EndConditions win_, lose_;
};

// The round analytics of one run on a controlled UTC clock; `Restart()`
// drops the run as a killed process would and starts the next.
class RoundAnalyticsTest : public GameAnalyticsTest {
 protected:
  RoundAnalyticsTest() { StartRound(); }

  // Needs a filled `run`, so Start() has to come first. A round that an earlier run left on disk
  // is loaded and reported in here, so after Restart() its events are already in the sink.
  void StartRound() {
    events = std::make_shared<test_support::ManualUnityEvents>();
    // The lambda reads `now` at each call, so a test moves the service's time by changing the
    // member.
    gameLength = std::make_shared<foundation::GameLengthService>(*events, [this] { return now; });
    rounds = std::make_shared<GameStartEndAnalyticsService>(
        run.tracker, std::make_shared<GoalsAnalyticsHelper>(run.tracker), progression, lives, run.service, gameLength,
        events, run.counter);
    focus = std::make_shared<ApplicationFocusAnalyticsTracker>(events, run.service, run.tracker);
    rounds->Initialize();
    focus->Initialize();
  }
  void Restart() {
    // Both hold objects from `run`, so they go first, before Start() replaces them. Dispose()
    // isn't called, since a killed process wouldn't get to it. `now`, `progression` and `lives`
    // carry over.
    focus.reset();
    rounds.reset();
    Start();
    StartRound();
  }
  void Seconds(int count) {
    for (int i = 0; i < count; ++i) {
      // The clock moves before the tick, so handlers see the time the tick stands for: the save in
      // tick 11 holds 11 s, not 10.
      now = now + std::chrono::seconds(1);
      events->second.Raise();
    }
  }
  [[nodiscard]] std::optional<nlohmann::json> StatsFile() const { return File("App/GameplayStats.json"); }

  Calmorren::DateTime now{Calmorren::DateTime(638'700'000'000'000'000, Calmorren::DateTimeKind::Utc)};
  std::shared_ptr<test_support::FixedUserProgression> progression = [] {
    auto fixed = std::make_shared<test_support::FixedUserProgression>();
    fixed->SetCurrentLevel(12);
    return fixed;
  }();
  std::shared_ptr<FixedLives> lives = std::make_shared<FixedLives>();
  std::shared_ptr<test_support::ManualUnityEvents> events;
  std::shared_ptr<foundation::GameLengthService> gameLength;
  std::shared_ptr<GameStartEndAnalyticsService> rounds;
  std::shared_ptr<ApplicationFocusAnalyticsTracker> focus;
  TestLevel level;
};

TEST_F(RoundAnalyticsTest, AStartOpensTheRoundWithTheLevelsMetadata) {
  rounds->HandleGameStart(level);
  EXPECT_EQ(EventNames(), (std::vector<std::string>{"User_Funnel", "Game_Start"}));
  const auto* metaData = run.tracker->CurrentMetaData();
  ASSERT_NE(metaData, nullptr);
  EXPECT_EQ(metaData->LevelOrdinal, 12);
  EXPECT_EQ(metaData->LevelId, "b3f1c2d4-guid");
  // The round takes the counter's value before the start raises it: a new counter reads 1, the
  // round becomes attempt 1 and the counter then stands at 2.
  EXPECT_EQ(metaData->RoundOrdinal, 1);
  EXPECT_EQ(metaData->LivesAtGameStart, 4);
  EXPECT_EQ(metaData->GameType, "main");
  EXPECT_EQ(metaData->GameSubType, "figure");
  EXPECT_EQ(metaData->InitialGoals, (GoalMap{{"orders", 3}, {"figures", 2}}));
  // The id differs from round to round, so only its form is checked: a version 4 UUID, with 4
  // opening the third group and 8, 9, a or b the fourth.
  EXPECT_TRUE(std::regex_match(metaData->RoundId,
                               std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}")));
  EXPECT_EQ(Text(Data(Last(), "screen_name")), "MenuScreen");
  EXPECT_EQ(Text(Payload(Last(), "game_round_id")), metaData->RoundId);
  // Each initial goal gets an entry at 0, with "figures" first although the level adds "orders"
  // first.
  EXPECT_EQ(run.tracker->CurrentRoundProgressData()->Goals,
            (std::vector<GoalProgressData>{{"figures", 0}, {"orders", 0}}));
  EXPECT_FALSE(StatsFile().has_value());
  EXPECT_EQ(run.counter->AttemptsOnCurrentLevel(), 2);
}

TEST_F(RoundAnalyticsTest, TheRoundIsWrittenAtTheFirstTickAndEveryFifthAfter) {
  rounds->HandleGameStart(level);
  std::vector<int> writtenAt;
  for (int tick = 1; tick <= 11; ++tick) {
    // The file is removed before each tick, so finding it afterwards means that this very tick
    // wrote it. At tick 1 there is none yet, and remove() then just returns false.
    std::filesystem::remove(root_ / "App/GameplayStats.json");
    Seconds(1);
    if (StatsFile()) writtenAt.push_back(tick);
  }
  EXPECT_EQ(writtenAt, (std::vector<int>{1, 6, 11}));
  EXPECT_FLOAT_EQ((*StatsFile())["CurrentRoundProgressData"]["GameLength"].get<float>(), 11.0F);
  EXPECT_EQ((*StatsFile())["CurrentMetaData"]["InitialGoals"], (nlohmann::json{{"figures", 2}, {"orders", 3}}));
}

// One way to end a round and what it should report. `events` lists the names in order and has to
// finish with "Game_End" and "Player_Progression", because the test finds the end event by its
// place from the back.
struct EndCase {
  const char* name;
  ScreenType screen;
  const char* result;
  // Decides whether a "Currency_Transaction" comes first, whatever the result: the win below loses
  // 1 life and has one, the loss with 0 has none.
  int lostLives;
  std::vector<std::string> events;
  const char* gameResult;
  int wins;
};

class RoundEndTest : public RoundAnalyticsTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(RoundEndTest, ReportsTheRoundCountsItAndClosesIt) {
  const EndCase& c = GetParam();
  rounds->HandleGameStart(level);
  Seconds(3);
  run.tracker->IncreaseNumberOfMoves();
  run.tracker->IncreaseGoalProgress("orders");
  // Half a second with no tick: the reported 3.5 s is 3 ticks plus this, so the length is taken at
  // the end and not from the last tick.
  now = now + std::chrono::milliseconds(500);
  sink->events.clear();

  rounds->HandleGameEnd(c.screen, c.result, c.lostLives);
  EXPECT_EQ(EventNames(), c.events);
  // Second from last is "Game_End": index 1 of three when lives were lost, index 0 of two
  // otherwise.
  const auto end = Reported()[c.events.size() - 2];
  EXPECT_EQ(Text(Payload(end, "game_result")), c.gameResult);
  EXPECT_FLOAT_EQ(std::get<float>(Payload(end, "game_length")), 3.5F);
  EXPECT_EQ(Int(Payload(end, "moves_count")), 1);
  EXPECT_EQ(Payload(end, "goal_progress"),
            AnalyticsValue(Calmorren::Analytics::OptionalIntMap{{"figures", 0}, {"orders", 1}}));
  EXPECT_EQ(Int(Payload(Last(), "cumulative_games_played")), 1);
  EXPECT_EQ(Int(Payload(Last(), "cumulative_games_won")), c.wins);
  EXPECT_EQ(Text(Data(Last(), "screen_name")), ToString(c.screen));
  EXPECT_FALSE(run.tracker->HasFullRoundData());
  EXPECT_FALSE(StatsFile().has_value());
  EXPECT_EQ((*File("App/GameDataCounter.json"))["MatchCount"], 1);
}

INSTANTIATE_TEST_SUITE_P(Ends, RoundEndTest,
                         ::testing::Values(EndCase{"Win",
                                                   ScreenType::WinGameScreen,
                                                   "Win",
                                                   1,
                                                   {"Currency_Transaction", "Game_End", "Player_Progression"},
                                                   "win",
                                                   1},
                                           EndCase{"LoseWithoutLostLives",
                                                   ScreenType::LoseGameScreen,
                                                   "Lose",
                                                   0,
                                                   {"Game_End", "Player_Progression"},
                                                   "lose",
                                                   0},
                                           EndCase{"RestartAbandons",
                                                   ScreenType::SettingsConfirmRestartGameScreen,
                                                   "Abandon",
                                                   1,
                                                   {"Currency_Transaction", "Game_End", "Player_Progression"},
                                                   "abandon",
                                                   0}),
                         [](const auto& info) { return info.param.name; });

TEST_F(RoundAnalyticsTest, TheLostLivesAreReportedAsANegativeTransaction) {
  rounds->HandleGameStart(level);
  sink->events.clear();
  // The balance is what the lives service holds at the end. The lost life isn't subtracted from it
  // again, so 3 is reported beside a value of -1.
  lives->lives = 3;
  rounds->HandleGameEnd(ScreenType::LoseGameScreen, "Lose", 1);
  // From here on `lives` is the event and hides the fixture's lives service.
  const auto lives = Reported().front();
  EXPECT_EQ(Text(Payload(lives, "type")), "lives");
  EXPECT_EQ(Int(Payload(lives, "value")), -1);
  EXPECT_EQ(Int(Payload(lives, "balance")), 3);
  EXPECT_EQ(Text(Payload(lives, "economy_source")), "");
}

TEST_F(RoundAnalyticsTest, AnEndWithoutARoundSendsNothing) {
  // `log_` is inherited from above GameAnalyticsTest and is not the `log` given to the tracker.
  // Clearing it ties the message found below to this call, which logs even though it sends no
  // event.
  log_.Clear();
  rounds->HandleGameEnd(ScreenType::LoseGameScreen, "Lose", 1);
  EXPECT_TRUE(Reported().empty());
  EXPECT_TRUE(log_.Contains("Level ended"));
}

TEST_F(RoundAnalyticsTest, FocusChangesAreReportedOnlyDuringARound) {
  events->focus.Raise(false);
  EXPECT_TRUE(Reported().empty());
  rounds->HandleGameStart(level);
  sink->events.clear();
  events->focus.Raise(false);
  events->focus.Raise(true);
  EXPECT_EQ(EventNames(), (std::vector<std::string>{"Game_Suspend", "Game_Resume"}));
  EXPECT_EQ(Text(Data(Last(), "screen_name")), "Unknown");
  EXPECT_EQ(Int(Payload(Last(), "level_ordinal")), 12);
  // The round is still open, so it is Dispose() that silences the third focus change and the count
  // stays at 2.
  focus->Dispose();
  events->focus.Raise(false);
  EXPECT_EQ(Reported().size(), 2U);
}

TEST_F(RoundAnalyticsTest, AttemptsCountUpPerStartAndReachTheFileWithTheNextSave) {
  rounds->HandleGameStart(level);
  rounds->HandleGameEnd(ScreenType::LoseGameScreen, "Lose", 0);
  EXPECT_EQ((*File("App/GameDataCounter.json"))["AttemptsOnCurrentLevel"], 2);
  // The counter goes from 2 to 3 in memory only: the round gets ordinal 2 and the file keeps the 2
  // saved at the last end. The reset below then writes 1 at once.
  rounds->HandleGameStart(level);
  EXPECT_EQ(run.tracker->CurrentMetaData()->RoundOrdinal, 2);
  EXPECT_EQ((*File("App/GameDataCounter.json"))["AttemptsOnCurrentLevel"], 2);
  run.counter->ResetAttemptsOnCurrentLevel();
  EXPECT_EQ((*File("App/GameDataCounter.json"))["AttemptsOnCurrentLevel"], 1);
}

TEST_F(RoundAnalyticsTest, ARoundLeftByAKilledRunIsReportedOnceAsAbandonedAtTheNextStart) {
  // The child has a copy of the fixture's memory but shares the folder, so the parent can learn of
  // its round only from the files. SIGKILL can't be caught, which keeps destructors and Dispose()
  // from tidying up.
  const pid_t child = fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    // The killed game: a level started, played for 7 s, then SIGKILL.
    rounds->HandleGameStart(level);
    Seconds(7);
    std::raise(SIGKILL);
    // Reached only if raise() fails: the child then leaves without returning into the test runner,
    // and the WIFSIGNALED check below fails.
    _exit(0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status));
  ASSERT_TRUE(StatsFile().has_value());

  Restart();
  ASSERT_EQ(EventNames(), (std::vector<std::string>{"Game_End", "Player_Progression"}));
  const auto end = Reported().front();
  EXPECT_EQ(Text(Payload(end, "game_result")), "abandon");
  EXPECT_EQ(Text(Payload(end, "game_end_reason")), "abandoned");
  // The play time of the last save, at the sixth tick.
  EXPECT_FLOAT_EQ(std::get<float>(Payload(end, "game_length")), 6.0F);
  EXPECT_EQ(Text(Data(end, "screen_name")), "IntroScreen");
  EXPECT_EQ(Int(Payload(end, "level_ordinal")), 12);
  EXPECT_FALSE(StatsFile().has_value());
  EXPECT_EQ((*File("App/GameDataCounter.json"))["MatchCount"], 1);

  // The first restart removed the statistics file, so the second finds no round and its new sink
  // stays empty.
  Restart();
  EXPECT_TRUE(Reported().empty());
}

}  // namespace
}  // namespace analytics::testing

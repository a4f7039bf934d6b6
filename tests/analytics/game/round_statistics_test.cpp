/*
 * Tests the state kept between events: the tracker's round, the match counter, the event metadata
 * and two small in-memory classes. The first three store JSON under the persistent folder, and the
 * tests tell memory from disk by reading the file directly, by removing it before a call, or by
 * calling Start() to read it back with new objects. The last two tests need no fixture.
 */
#include <fstream>

#include "analytics/game/base_element_collected_counter.h"
#include "analytics/game/game_analytics_fixture.h"
#include "analytics/game/gameplay_analytics_data_holder.h"

namespace analytics::testing {
namespace {

using RoundStatisticsTest = GameAnalyticsTest;

TEST_F(RoundStatisticsTest, ProgressWithoutARoundIsLoggedAndIgnored) {
  run.tracker->IncreaseNumberOfMoves();
  run.tracker->SetGameLength(3);
  run.tracker->IncreaseGoalProgress("orders");
  // With no round open, saving leaves no file behind for the next start to find.
  run.tracker->SaveToDisk();
  EXPECT_EQ(log->errors.size(), 3U);
  EXPECT_EQ(log->errors.front(),
            "[GameplayStatsTracker] Tried to set value to a Property but the data source is null!");
  EXPECT_EQ(run.tracker->CurrentRoundProgressData(), nullptr);
  EXPECT_FALSE(File("App/GameplayStats.json").has_value());
}

TEST_F(RoundStatisticsTest, GoalProgressAddsToTheFirstEntryOfItsTypeOrAppendsOne) {
  run.tracker->HandleGameStart(Round());
  run.tracker->IncreaseGoalProgress("orders");
  run.tracker->IncreaseGoalProgress("orders");
  // Round() has only an "orders" goal, so that entry goes from 0 to 2 while "figures" gets a new
  // one after it, at 1.
  run.tracker->IncreaseGoalProgress("figures");
  EXPECT_EQ(run.tracker->CurrentRoundProgressData()->Goals,
            (std::vector<GoalProgressData>{{"orders", 2}, {"figures", 1}}));
}

TEST_F(RoundStatisticsTest, TheStoredRoundReadsBackWithItsMembersNamedAsDeclared) {
  run.tracker->HandleGameStart(Round());
  run.tracker->IncreaseNumberOfMoves();
  run.tracker->SetGameLength(4.5F);
  run.tracker->SaveToDisk();
  const nlohmann::json file = *File("App/GameplayStats.json");
  // Round() doesn't set this member, so it is stored with its default of 0.
  EXPECT_EQ(file["CurrentMetaData"]["LevelBankId"], 0);
  EXPECT_EQ(file["CurrentMetaData"]["GameSubType"], "orders");
  EXPECT_EQ(file["CurrentRoundProgressData"]["NumberOfMoves"], 1);
  EXPECT_EQ(file["CurrentRoundProgressData"]["Goals"],
            nlohmann::json::parse(R"([{"TypeName":"orders","Progress":0}])"));

  // The new tracker doesn't load by itself: until LoadFromDisk() it has no round, even with the
  // file present.
  Start();
  EXPECT_FALSE(run.tracker->HasFullRoundData());
  run.tracker->LoadFromDisk();
  ASSERT_TRUE(run.tracker->HasFullRoundData());
  EXPECT_EQ(*run.tracker->CurrentMetaData(), Round());
  EXPECT_FLOAT_EQ(run.tracker->CurrentRoundProgressData()->GameLength, 4.5F);
  run.tracker->Reset();
  EXPECT_FALSE(File("App/GameplayStats.json").has_value());
}

TEST_F(RoundStatisticsTest, AnUnreadableStatisticsFileLoadsAsNoRound) {
  // An ofstream creates no folders, so without this the text would not be written and the load
  // would meet no file at all.
  std::filesystem::create_directories(root_ / "App");
  // The object is never closed, as after a write cut short. The temporary stream closes at the end
  // of the statement, so the text is in the file before the load.
  std::ofstream(root_ / "App/GameplayStats.json") << "{\"CurrentMetaData\": 5";
  run.tracker->LoadFromDisk();
  EXPECT_FALSE(run.tracker->HasFullRoundData());
}

TEST_F(RoundStatisticsTest, ANewCounterReadsAttemptOneAndOnlyMatchesAndWinsAreSavedAtOnce) {
  EXPECT_EQ(run.counter->AttemptsOnCurrentLevel(), 1);
  EXPECT_EQ(run.counter->MatchCount(), 0);
  EXPECT_EQ(run.counter->LevelWinCount(), 0);
  run.counter->IncrementLevelLoseCount();
  EXPECT_EQ(run.counter->LevelLoseCount(), 0);
  // Attempts change in memory only. The next match or win saves the whole counter, which is how
  // the 2 gets into the file below.
  run.counter->IncrementAttemptsOnCurrentLevel();
  EXPECT_FALSE(File("App/GameDataCounter.json").has_value());

  run.counter->IncrementMatchCount();
  run.counter->IncrementLevelWinCount();
  EXPECT_EQ(*File("App/GameDataCounter.json"),
            nlohmann::json::parse(R"({"MatchCount":1,"LevelWinCount":1,"AttemptsOnCurrentLevel":2})"));
  // Now 3 in memory but still 2 in the file, so the new run reads 2.
  run.counter->IncrementAttemptsOnCurrentLevel();
  Start();
  EXPECT_EQ(run.counter->AttemptsOnCurrentLevel(), 2);
  EXPECT_EQ(run.counter->MatchCount(), 1);
}

TEST_F(RoundStatisticsTest, AnUnreadableCounterFileIsReplacedAtTheNextSave) {
  std::filesystem::create_directories(root_ / "App");
  std::ofstream(root_ / "App/GameDataCounter.json") << "not json";
  // Broken content reads as a new counter without an exception, and the next save overwrites it
  // with a count of 1.
  EXPECT_EQ(run.counter->MatchCount(), 0);
  run.counter->IncrementMatchCount();
  EXPECT_EQ((*File("App/GameDataCounter.json"))["MatchCount"], 1);
}

TEST_F(RoundStatisticsTest, MetadataWritesOnlyChangedValuesAndSurvivesTheRun) {
  const auto path = root_ / MetaDataAnalyticsSource::DataPath;
  run.metaData->SetScreenName("MenuScreen");
  ASSERT_TRUE(std::filesystem::exists(path));
  // With the file gone, a write would bring it back, so its absence shows that setting the same
  // value again writes nothing.
  std::filesystem::remove(path);
  run.metaData->SetScreenName("MenuScreen");
  EXPECT_FALSE(std::filesystem::exists(path));
  run.metaData->SetLevelOrdinal(9);
  // One changed value writes all seven members, those never set with their defaults.
  EXPECT_EQ(*File(MetaDataAnalyticsSource::DataPath),
            nlohmann::json::parse(R"({"screen_name":"MenuScreen","round_ordinal":0,"round_id":"","level_ordinal":9,
                                      "level_id":"","game_type":"","game_sub_type":""})"));

  Start();
  EXPECT_EQ(run.metaData->ScreenName(), "MenuScreen");
  EXPECT_EQ(run.metaData->LevelOrdinal(), 9);
}

TEST_F(RoundStatisticsTest, OnlyEventsOfTheDecoratedCategoriesCarryTheMetadata) {
  FillMetaData(Round(), *run.metaData);
  run.metaData->SetScreenName("GameScreen");
  run.hub->SendGlimoGameAppStartEvent();     // "GamePlayOther"
  run.hub->SendAdvertisingIdConsentEvent();  // "Global" alone
  ASSERT_EQ(Reported().size(), 2U);
  const auto decorated = Reported()[0];
  // The decorator spreads its values over two places: screen and game type go to Data, the round
  // and level values and the game subtype to the payload.
  EXPECT_EQ(Text(Data(decorated, "screen_name")), "GameScreen");
  EXPECT_EQ(Text(Data(decorated, "game_type")), "main");
  EXPECT_EQ(Text(Payload(decorated, "game_round_id")), Round().RoundId);
  EXPECT_EQ(Int(Payload(decorated, "game_round_ordinal")), 2);
  EXPECT_EQ(Text(Payload(decorated, "level_id")), "level-guid");
  EXPECT_EQ(Int(Payload(decorated, "level_ordinal")), 7);
  EXPECT_EQ(Text(Payload(decorated, "game_sub_type")), "orders");
  EXPECT_EQ(Reported()[1].Data.Find("screen_name"), nullptr);
}

TEST(GameplayAnalyticsDataHolderTest, ResetKeepsOnlyTheUserLevel) {
  GameplayAnalyticsDataHolder holder;
  // The values set here differ from what Reset() should leave, so a field that it missed would
  // show.
  holder.UpdateSeed(4);
  holder.UpdateLevelBankId(2);
  holder.UpdateLevelId("id");
  holder.UpdateGameRoundId("round");
  holder.UpdateMoveCount(9);
  holder.UpdateGameResult("Win");
  holder.UpdateUserLevel(30);
  holder.Reset();
  EXPECT_EQ(holder.Seed(), 0);
  EXPECT_EQ(holder.LevelBankId(), 0);
  EXPECT_EQ(holder.MoveCount(), 0);
  EXPECT_EQ(holder.LevelId(), "");
  EXPECT_EQ(holder.GameRoundId(), "");
  EXPECT_EQ(holder.GameResult(), "");
  EXPECT_EQ(holder.UserLevel(), 30);
}

TEST(BaseElementCollectedCounterTest, CountsPerTypeAndRaisesOnEachCollection) {
  BaseElementCollectedCounter<std::string> counter;
  int raised = 0;
  auto subscription = counter.CollectedCountChanged.Subscribe([&] { ++raised; });
  // Asking for a type that was never collected gives 0, and asking raises nothing: `raised` ends
  // at 3 for the three collections alone.
  EXPECT_EQ(counter.GetCurrentCount("red"), 0);
  counter.HandleCollected("red");
  counter.HandleCollected("red");
  counter.HandleCollected("blue");
  EXPECT_EQ(counter.GetCurrentCount("red"), 2);
  EXPECT_EQ(counter.GetCurrentCount("blue"), 1);
  EXPECT_EQ(raised, 3);
  counter.Reset();
  EXPECT_EQ(counter.GetCurrentCount("red"), 0);
}

}  // namespace
}  // namespace analytics::testing

/*
 * Tests the game's analytics service by calling its report methods and reading back the events
 * that were sent. A table covers one report per row, and the tests after it cover what depends on
 * state: the previous screen, the running round, funnel milestones, level tokens and start coins.
 * That state lives in three places: the tracker, objects that last one run, and files in the data
 * folder. Calling Start() begins a new run over the same folder with an empty list of reported
 * events, which separates what is remembered per run from what is remembered per installation.
 */
#include "analytics/game/analytics_service.h"

#include "analytics/api/analytics_constants.h"
#include "foundation/inventory/inventory_builder.h"
#include "foundation/memory_data_sources.h"
#include "meta/economy/persistent_data_source_inventory_storage.h"
#include "meta/economy/user_coins_service.h"

#include <functional>
#include <utility>

#include "analytics/game/game_analytics_fixture.h"

namespace analytics::testing {
namespace {

using Entries = std::vector<std::pair<std::string, AnalyticsValue>>;

// One row of the report table. The payload lists just the entries worth checking, so an extra key
// in the sent event does not fail the row.
struct ReportCase {
  const char* name;
  // Receives the tracker as well, for reports that read the round from it instead of taking it as
  // an argument.
  std::function<void(AnalyticsService&, GameplayStatsTracker&)> report;
  const char* event;
  const char* screenName;
  Entries payload;
};

class AnalyticsReportTest : public GameAnalyticsTest, public ::testing::WithParamInterface<ReportCase> {};

TEST_P(AnalyticsReportTest, SendsOneCatalogueEventStampedWithTheScreen) {
  const ReportCase& c = GetParam();
  c.report(*run.service, *run.tracker);
  // Comparing the full list of names also fails the row if a report sends a second event.
  ASSERT_EQ(EventNames(), std::vector<std::string>{c.event});
  EXPECT_EQ(Text(Data(Last(), "screen_name")), c.screenName);
  // The values are variants, so the held type must match too: game_length has to be a float, and
  // an absent items_purchased has to be monostate, not an empty map.
  for (const auto& [key, value] : c.payload) EXPECT_EQ(Payload(Last(), key), value) << key;
}

// The three values come back in order as iap_cost, iap_transaction_id and iap_id. Without a
// purchase those entries are still sent, as empty strings.
const PurchaseData kPurchase{"4.99", "tx-1", "coins_pack"};
// Kept at namespace scope because the rows' lambdas capture nothing and pass its address when the
// test runs, long after the table was built.
const GameplayRoundStats::MetaData kRound = Round();
// The first two numbers are the 12.5 and 9 that the game end rows expect as game_length and
// moves_count.
const GameplayRoundStats::RoundProgressData kProgress{12.5F, 9, 0, {}};

// The function at the end turns each row's name into part of the test name, so the names must be
// unique and made of letters and digits only.
INSTANTIATE_TEST_SUITE_P(
    Reports, AnalyticsReportTest,
    ::testing::Values(
        ReportCase{
            "CoinsWithoutPurchase",
            [](auto& s, auto&) { s.CoinsTransaction(ScreenType::MenuScreen, 100, 100, "free", std::nullopt, std::nullopt); },
            "Currency_Transaction",
            "MenuScreen",
            {{"type", std::string("coins")},
             {"value", 100},
             {"balance", 100},
             {"economy_source", std::string("free")},
             {"iap_cost", std::string("")},
             {"iap_transaction_id", std::string("")},
             {"iap_id", std::string("")},
             {"items_purchased", std::monostate{}}}},
        ReportCase{"CoinsForOneItem",
                   [](auto& s, auto&) {
                     // The item name and its count become a one-entry map, {"lives": 5}, in
                     // items_purchased. The type "coins" and the amount -50 describe the currency
                     // that paid for it.
                     s.CoinsTransactionOneItem(ScreenType::LivesInventoryScreen, -50, 150, "lives", 5, "coins",
                                               kPurchase);
                   },
                   "Currency_Transaction",
                   "LivesInventoryScreen",
                   {{"items_purchased", Calmorren::Analytics::IntMap{{"lives", 5}}},
                    {"iap_cost", std::string("4.99")},
                    {"iap_transaction_id", std::string("tx-1")},
                    {"iap_id", std::string("coins_pack")}}},
        ReportCase{
            "Lives",
            [](auto& s, auto&) { s.LivesTransaction(ScreenType::LoseGameScreen, -1, 3, "", std::nullopt); },
            "Currency_Transaction",
            "LoseGameScreen",
            {{"type", std::string("lives")}, {"value", -1}, {"balance", 3}, {"items_purchased", std::monostate{}}}},
        ReportCase{
            "PowerUp",
            [](auto& s, auto&) { s.PowerUpTransaction(ScreenType::GameScreen, "undo", -1, 2, "hint_undo", std::nullopt); },
            "Powerup_Transaction",
            "GameScreen",
            {{"type", std::string("undo")},
             {"economy_source", std::string("hint_undo")},
             {"value", -1},
             {"balance", 2}}},
        ReportCase{"RewardCoins",
                   [](auto& s, auto&) { s.HandleReward(ScreenType::Shop, "coins", 500, 900, "in_app", kPurchase); },
                   "Currency_Transaction",
                   "Shop",
                   {{"type", std::string("coins")}, {"value", 500}, {"economy_source", std::string("in_app")}}},
        // The type is matched in lower case but sent as given.
        ReportCase{"RewardPowerUpKeepsItsCase",
                   [](auto& s, auto&) { s.HandleReward(ScreenType::LevelChestScreen, "Undo", 2, 40, "chest", std::nullopt); },
                   "Powerup_Transaction",
                   "LevelChestScreen",
                   {{"type", std::string("Undo")}, {"value", 2}, {"balance", 40}}},
        ReportCase{"GameStart",
                   [](auto& s, auto&) { s.GameStart(ScreenType::MenuScreen, &kRound); },
                   "Game_Start",
                   "MenuScreen",
                   {{"number_of_lives_game_start", 4},
                    {"goals", Calmorren::Analytics::OptionalIntMap{{"orders", 3}}},
                    {"level_ordinal", 7},
                    {"game_round_ordinal", 2},
                    {"level_id", std::string("level-guid")},
                    {"game_sub_type", std::string("orders")}}},
        ReportCase{
            "GameEndWin",
            [](auto& s, auto&) { s.GameEnd(ScreenType::WinGameScreen, "Win", &kRound, &kProgress, GoalMap{{"orders", 3}}); },
            "Game_End",
            "WinGameScreen",
            {{"game_result", std::string("win")},
             {"game_end_reason", std::string("completed")},
             {"game_length", 12.5F},
             {"moves_count", 9},
             {"goal_progress", Calmorren::Analytics::OptionalIntMap{{"orders", 3}}}}},
        ReportCase{"GameEndLose",
                   [](auto& s, auto&) { s.GameEnd(ScreenType::LoseGameScreen, "Lose", &kRound, &kProgress, {}); },
                   "Game_End",
                   "LoseGameScreen",
                   {{"game_result", std::string("lose")}, {"game_end_reason", std::string("completed")}}},
        ReportCase{"GameEndAbandon",
                   [](auto& s, auto&) { s.GameEnd(ScreenType::IntroScreen, "Abandon", &kRound, &kProgress, {}); },
                   "Game_End",
                   "IntroScreen",
                   {{"game_result", std::string("abandon")}, {"game_end_reason", std::string("abandoned")}}},
        ReportCase{"LevelProgression",
                   [](auto& s, auto& tracker) {
                     // LevelProgression takes only the screen, so the length and move count must
                     // already be in the tracker; a round is played through it first.
                     PlayRound(tracker, Round());
                     s.LevelProgression(ScreenType::WinGameScreen);
                   },
                   "Level_Progression",
                   "WinGameScreen",
                   {{"source", std::string("gameplay")}, {"game_length", 12.5F}, {"moves_count", 9}}},
        ReportCase{"PlayerProgression",
                   [](auto& s, auto&) { s.PlayerProgression(ScreenType::LoseGameScreen, "gameplay", &kRound, 12, 8); },
                   "Player_Progression",
                   "LoseGameScreen",
                   {{"source", std::string("gameplay")}, {"cumulative_games_played", 12}, {"cumulative_games_won", 8}}},
        ReportCase{"Resume",
                   [](auto& s, auto&) { s.SendGameResume(ScreenType::Unknown, &kRound); },
                   "Game_Resume",
                   "Unknown",
                   {{"level_ordinal", 7}}},
        ReportCase{
            "Suspend", [](auto& s, auto&) { s.SendGameSuspend(ScreenType::Unknown, &kRound); }, "Game_Suspend", "Unknown", {}},
        ReportCase{"Interaction",
                   [](auto& s, auto&) { s.ScreenInteraction(ScreenType::MenuScreen, ScreenInteractionType::NewGameButton); },
                   "Screen_Interaction",
                   "MenuScreen",
                   {{"screen_element", std::string("NewGameButton")}}},
        // Every caller reports the gameplay source.
        ReportCase{"StoreOpenFromTheLobby",
                   [](auto& s, auto&) { s.StoreOpen(ScreenType::MenuScreen); },
                   "Store_Open",
                   "MenuScreen",
                   {{"source", std::string("gameplay")}, {"level_ordinal", 0}}},
        ReportCase{"StoreClose", [](auto& s, auto&) { s.StoreClose(ScreenType::Shop); }, "Store_Close", "Shop", {}}),
    [](const auto& info) { return info.param.name; });

TEST_F(GameAnalyticsTest, ReportsThatSendNothing) {
  // A change of zero is not a transaction, even though the balance is given.
  run.service->LivesTransaction(ScreenType::LoseGameScreen, 0, 3, "", std::nullopt);
  // The capital letter matters here: "coins" in the table is reported, while "Coins" sends
  // nothing, unlike the power-up "Undo", which is matched in any case.
  run.service->HandleReward(ScreenType::Shop, "Coins", 5, 5, "in_app", std::nullopt);
  // Lives given as a reward send nothing by this route; the table shows them reported through
  // LivesTransaction.
  run.service->HandleReward(ScreenType::Shop, "lives", 1, 5, "in_app", std::nullopt);
  // Without a round and its progress there is nothing to report, so the call leaves only the log
  // line checked at the end.
  run.service->GameEnd(ScreenType::LoseGameScreen, "Lose", nullptr, nullptr, {});
  EXPECT_TRUE(Reported().empty());
  // Nor do they touch the metadata.
  EXPECT_EQ(run.metaData->ScreenName(), "");
  EXPECT_FALSE(File(MetaDataAnalyticsSource::DataPath).has_value());
  EXPECT_EQ(log->infos.back(), "[AnalyticsService] Game end");
}

TEST_F(GameAnalyticsTest, ScreenShownReportsThePreviousScreenOfTheRun) {
  run.service->SendScreenShown(ScreenType::MenuScreen, ScreenSourceType::menu);
  run.service->SendScreenShown(ScreenType::GameScreen, ScreenSourceType::gameplay);
  ASSERT_EQ(Reported().size(), 2U);
  // The first screen of a run has no predecessor and reports Unknown. Each call then stores its
  // own screen in the tracker, which is how MenuScreen appears in the second event.
  EXPECT_EQ(Text(Payload(Reported()[0], "previous_screen_name")), "Unknown");
  EXPECT_EQ(Text(Payload(Reported()[0], "source")), "menu");
  EXPECT_EQ(Text(Payload(Reported()[1], "previous_screen_name")), "MenuScreen");
  EXPECT_EQ(Text(Payload(Reported()[1], "source")), "gameplay");
  EXPECT_EQ(run.tracker->PreviousScreen(), ScreenType::GameScreen);
}

TEST_F(GameAnalyticsTest, StoreVisitsCarryTheRunningRoundAndLeaveItAloneWithoutOne) {
  run.service->GameStart(ScreenType::MenuScreen, &kRound);
  GameplayRoundStats::MetaData other = Round(31);
  // Only the tracker learns of this round. The metadata still holds level 7 from GameStart, so the
  // 31 below proves that StoreOpen copies the running round itself.
  run.tracker->HandleGameStart(other);
  run.service->StoreOpen(ScreenType::GameScreen);
  EXPECT_EQ(Int(Payload(Last(), "level_ordinal")), 31);
  // With no running round, StoreClose keeps the level last written instead of setting it back to
  // 0.
  run.tracker->Reset();
  run.service->StoreClose(ScreenType::Shop);
  EXPECT_EQ(Int(Payload(Last(), "level_ordinal")), 31);
}

TEST_F(GameAnalyticsTest, FirstAppOpenIsSentOncePerInstallation) {
  run.service->Initialize();
  ASSERT_EQ(EventNames(), std::vector<std::string>{"User_Funnel"});
  EXPECT_EQ(Text(Payload(Last(), "funnel_type")), "first_app_open");
  EXPECT_EQ(Text(Payload(Last(), "source")), "IntroScreen");
  EXPECT_EQ(Text(Payload(Last(), "funnel_details")), "");
  // Milestones are stored as numbers, and first_app_open is 0. This file is what later runs
  // consult.
  EXPECT_EQ((*File("Analytics_UserFunnelData"))["AchievedMilestones"], nlohmann::json::array({0}));

  // A later start of the same installation that still claims to be the first.
  Start();
  // The new run has sent nothing yet, so only the stored milestone can hold the event back, both
  // here and in the direct call below.
  run.service->Initialize();
  run.service->TryUserFunnel(UserFunnel::first_app_open, ScreenType::MenuScreen);
  EXPECT_TRUE(Reported().empty());
  // The screen name is updated even though the milestone was already reached and no event went
  // out.
  EXPECT_EQ(run.metaData->ScreenName(), "MenuScreen");

  appInfo->startCount = 2;
  Start();
  run.service->Initialize();
  EXPECT_TRUE(Reported().empty());
}

TEST_F(GameAnalyticsTest, MilestonesAreStoredInTheOrderReached) {
  run.service->TryUserFunnel(UserFunnel::first_level_load, ScreenType::GameScreen);
  run.service->TryUserFunnel(UserFunnel::first_tap, ScreenType::GameScreen);
  // A repeated milestone is ignored, so it adds neither a third event nor a third entry to the
  // file.
  run.service->TryUserFunnel(UserFunnel::first_level_load, ScreenType::GameScreen);
  EXPECT_EQ(EventNames(), (std::vector<std::string>{"User_Funnel", "User_Funnel"}));
  EXPECT_EQ((*File("Analytics_UserFunnelData"))["AchievedMilestones"], nlohmann::json::array({1, 2}));
}

TEST_F(GameAnalyticsTest, AppStartIsSentOncePerRun) {
  run.service->TryAppStart();
  run.service->TryAppStart();
  EXPECT_EQ(EventNames(), std::vector<std::string>{"App_Start"});
  Start();
  // Unlike the funnel milestones, this is remembered only for the run: after Start() the event
  // goes out again. The list holds one name because it began empty with the new run.
  run.service->TryAppStart();
  EXPECT_EQ(EventNames(), std::vector<std::string>{"App_Start"});
}

// A level to finish and the tokens that Adjust should receive for it; an empty list means that no
// tracking call is expected.
struct LevelReachedCase {
  int level;
  std::vector<std::string> tokens;
};

class LevelReachedTest : public GameAnalyticsTest, public ::testing::WithParamInterface<LevelReachedCase> {};

TEST_P(LevelReachedTest, ProgressionTracksTheFirstNonEmptyTokenOfTheLevel) {
  PlayRound(*run.tracker, Round(GetParam().level));
  run.service->LevelProgression(ScreenType::WinGameScreen);
  EXPECT_EQ(adjust->tokens, GetParam().tokens);
  // The ordinary event is sent for each of these levels, whether or not a token belongs to it.
  EXPECT_EQ(EventNames(), std::vector<std::string>{"Level_Progression"});
}

// Levels 5 and 120 have a token to track, while 8 and 6 must track nothing.
INSTANTIATE_TEST_SUITE_P(Levels, LevelReachedTest,
                         ::testing::Values(LevelReachedCase{5, {"tok5"}}, LevelReachedCase{8, {}},
                                           LevelReachedCase{6, {}}, LevelReachedCase{120, {"tok120"}}));

TEST_F(GameAnalyticsTest, ReachingALevelAgainTracksItAgainAndAFailureIsLogged) {
  PlayRound(*run.tracker, Round(5));
  run.service->LevelProgression(ScreenType::WinGameScreen);
  // Reached levels are not remembered, so finishing level 5 twice tracks tok5 twice.
  run.service->LevelProgression(ScreenType::WinGameScreen);
  EXPECT_EQ(adjust->tokens, (std::vector<std::string>{"tok5", "tok5"}));
  // From here on the fake Adjust fails. The error must be logged and stay inside the service,
  // without costing the game its own event.
  adjust->fails = true;
  run.service->LevelProgression(ScreenType::WinGameScreen);
  EXPECT_EQ(log->errors, std::vector<std::string>{"[AnalyticsService] Adjust track event failed: adjust is down"});
  // Three calls gave three events, so the one whose tracking failed was sent as well.
  EXPECT_EQ(Reported().size(), 3U);
}

TEST(LevelReachedConfigTest, NamesTheEventWithAtLeastTwoDigits) {
  const LevelReachedAnalyticsConfig config{{{5, "a"}, {120, "b"}}};
  // The level is padded to two digits, so 5 becomes 05, while 120 keeps its three. A level without
  // an entry gives an empty optional, not a made-up name.
  EXPECT_EQ(config.GetLevelReachedEvent(5)->EventName, "level_reached_05");
  EXPECT_EQ(config.GetLevelReachedEvent(120)->EventName, "level_reached_120");
  EXPECT_FALSE(config.GetLevelReachedEvent(6).has_value());
}

TEST_F(GameAnalyticsTest, AFailingMetadataWriteIsLoggedAndTheGameGoesOn) {
  // A folder where the metadata file should be makes every save fail.
  std::filesystem::create_directories(root_ / MetaDataAnalyticsSource::DataPath);
  EXPECT_NO_THROW(run.service->SendScreenShown(ScreenType::MenuScreen, ScreenSourceType::menu));
  // The event still goes out although its metadata could not be stored; the failure shows up only
  // in the log.
  EXPECT_EQ(EventNames(), std::vector<std::string>{"Screen_Shown"});
  EXPECT_TRUE(log_.Contains("App/MetaDataAnalytics.json not saved"));
}

TEST_F(GameAnalyticsTest, AFreshInstallReportsItsStartCoinsOnceAsAFreeCurrencyTransaction) {
  // Acts as one start of the app: the inventory is built anew from the stored file and the coins
  // service runs its start-up step. Capturing by reference matters, since Start() changes run and
  // the second call must use the new service.
  const auto open = [&] {
    auto inventory = Calmorren::Inventory::Builder::Default()
                         .WithStorage(std::make_shared<meta::PersistentDataSourceInventoryStorage>())
                         .Build();
    meta::UserCoinsService coins(
        inventory, run.service,
        std::make_shared<Calmorren::Data::InMemoryDataSource<app::CoinsConfig>>(app::CoinsConfig{100}),
        std::make_shared<Calmorren::Data::InMemoryDataSource<app::CoinsForWinsConfig>>(),
        std::make_shared<Calmorren::Data::InMemoryDataSource<app::GameEndFlow>>());
    // This step grants the configured 100 coins and reports them, if they were not granted before.
    coins.PostInitialize();
  };
  open();
  ASSERT_EQ(EventNames(), std::vector<std::string>{"Currency_Transaction"});
  for (const auto& [key, value] : Entries{{"type", std::string("coins")},
                                          {"value", 100},
                                          {"balance", 100},
                                          {"economy_source", std::string("free")},
                                          {"iap_cost", std::string("")},
                                          {"iap_transaction_id", std::string("")},
                                          {"iap_id", std::string("")}})
    EXPECT_EQ(Payload(Last(), key), value) << key;
  const auto items = (*File("App/Inventory_main_inventory.json"))["items"];
  EXPECT_EQ(items["PlayerCoins"]["count"], 100);
  // Stored beside the balance, this item marks the grant as done. The balance alone could not
  // tell, because a player may have spent all the coins.
  EXPECT_EQ(items["start_coins_received"]["count"], 1);

  Start();
  open();
  // The marker was read back from the file, so the second start neither grants nor reports the
  // coins again.
  EXPECT_TRUE(Reported().empty());
}

TEST(EconomySourceTest, PowerUpsMapToTheirHintSources) {
  EXPECT_EQ(AnalyticsConstants::GetEconomySourceForPowerUp(::meta::PowerUpType::Undo), "hint_undo");
  EXPECT_EQ(AnalyticsConstants::GetEconomySourceForPowerUp(::meta::PowerUpType::Shuffle), "hint_shuffle");
  // The sent name says bottle although the enum says flasks, so it cannot be derived from the
  // enum's name.
  EXPECT_EQ(AnalyticsConstants::GetEconomySourceForPowerUp(::meta::PowerUpType::ExtraFlasks), "hint_extra_bottle");
  // The value 7 matches none of the mapped power-ups, and the lookup throws instead of returning
  // some default source.
  EXPECT_THROW((void)AnalyticsConstants::GetEconomySourceForPowerUp(static_cast<::meta::PowerUpType>(7)),
               std::out_of_range);
}

}  // namespace
}  // namespace analytics::testing

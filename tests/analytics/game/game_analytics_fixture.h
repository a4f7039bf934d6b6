/*
 * Builds the game's analytics objects around a real event hub and records what reaches its one
 * sink, so that tests can drive rounds and read back events, logs and files. Start() fills `run`
 * with a connected set: the metadata source feeds the decorator, and the service shares the
 * tracker, funnel and metadata with the tests. A later run sees only the files and the members
 * that Start() doesn't replace. Round() and PlayRound() supply a known round.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "analytics/analytics.h"
#include "analytics/api/user_funnel_tracker_data.h"
#include "analytics/fake_analytics_proxy.h"
#include "analytics/game/analytics_service.h"
#include "analytics/game/game_data_counter.h"
#include "analytics/game/gameplay_stats_tracker.h"
#include "analytics/game/meta_data_analytics_source.h"
#include "analytics/host/host_fakes.h"
#include "analytics/recording_plugins.h"
#include "foundation/persistent_data_source.h"
#include "foundation/pools/recording_log.h"
#include "meta/economy/economy_fixture.h"
#include "support/fixed_user_lives.h"

namespace analytics::testing {

using Calmorren::Analytics::AnalyticsEventProxy;
using Calmorren::Analytics::AnalyticsValue;

using FixedLives = test_support::FixedUserLives;

class RecordingAdjust final : public IAdjustEventTracker {
 public:
  void TrackEvent(const std::string& adjustToken) override {
    // Throws before the token is stored, so `tokens` holds only the calls that succeeded.
    if (fails) throw std::runtime_error("adjust is down");
    tokens.push_back(adjustToken);
  }
  std::vector<std::string> tokens;
  bool fails = false;
};

// A round of level 7, second attempt, with one goal.
inline GameplayRoundStats::MetaData Round(int levelOrdinal = 7) {
  GameplayRoundStats::MetaData metaData;
  metaData.RoundOrdinal = 2;
  metaData.RoundId = "0f8fad5b-d9cb-469f-a165-70867728950e";
  metaData.LevelOrdinal = levelOrdinal;
  metaData.LevelId = "level-guid";
  metaData.LivesAtGameStart = 4;
  metaData.InitialGoals = {{"orders", 3}};
  metaData.GameType = "main";
  metaData.GameSubType = "orders";
  return metaData;
}

// A round 12.5 s long with 9 moves.
inline void PlayRound(IGameplayStatsTracker& tracker, const GameplayRoundStats::MetaData& metaData) {
  // The round must be open first: the tracker ignores a length or a move that comes without one,
  // and logs an error.
  tracker.HandleGameStart(metaData);
  tracker.SetGameLength(12.5F);
  for (int move = 0; move < 9; ++move) tracker.IncreaseNumberOfMoves();
}

// The game's analytics over the real hub: the metadata decorator on its
// categories and one recording sink on "Global", with every file under a
// fresh persistent folder. `Start()` begins a run, as a restarted process
// would, over the files the last one left.
class GameAnalyticsTest : public meta::testing::PersistentFolderTest {
 protected:
  struct Run {
    std::shared_ptr<Calmorren::Analytics::Analytics> hub;
    std::shared_ptr<MetaDataAnalyticsSource> metaData;
    std::shared_ptr<GameplayStatsTracker> tracker;
    std::shared_ptr<GameDataCounter> counter;
    std::shared_ptr<UserFunnelTracker> funnel;
    std::shared_ptr<AnalyticsService> service;
  };

  GameAnalyticsTest() { Start(); }

  void Start() {
    // Lets go of the previous run's objects before new ones are built over the same files. A
    // holder outside `run` has to release its own pointers first, as RoundAnalyticsTest::Restart()
    // does.
    run = Run{};
    // A new sink for each run, so Reported() covers only events since the last Start(). `log`,
    // `adjust` and `appInfo` carry over, and errors logged by an earlier run stay in `log`.
    sink = std::make_shared<Calmorren::Analytics::testing::RecordingSink<0>>(visits, "sink");
    run.hub = std::make_shared<Calmorren::Analytics::Analytics>(
        std::make_shared<Calmorren::Analytics::testing::FakeAnalyticsProxy>(),
        Calmorren::Analytics::CategoryMap<Calmorren::Analytics::IAnalyticsDecorator>{},
        Calmorren::Analytics::CategoryMap<Calmorren::Analytics::IAnalyticsPostprocessor>{},
        Calmorren::Analytics::CategoryMap<Calmorren::Analytics::IAnalyticsPreprocessor>{},
        Calmorren::Analytics::CategoryMap<Calmorren::Analytics::IAnalyticsSink>{});
    run.metaData = std::make_shared<MetaDataAnalyticsSource>();
    // The decorator is tied to its own categories while the sink listens on "Global", so an event
    // outside those categories still arrives, only without metadata.
    run.hub->AddDecorators(
        {std::make_shared<MetaDataAnalyticsDecorator>(run.metaData)},
        {MetaDataAnalyticsDecorator::kCategories.begin(), MetaDataAnalyticsDecorator::kCategories.end()});
    run.hub->AddSinks({sink}, {"Global"});
    run.hub->Init();
    run.metaData->Initialize();
    run.tracker = std::make_shared<GameplayStatsTracker>(log);
    run.counter = std::make_shared<GameDataCounter>();
    run.funnel = std::make_shared<UserFunnelTracker>(
        std::make_shared<Calmorren::Data::PersistentDataSource<UserFunnelTrackerData>>("Analytics_UserFunnelData",
                                                                                       UserFunnelTrackerData{}));
    run.service = std::make_shared<AnalyticsService>(
        log, appInfo, run.hub, run.funnel, std::make_shared<LevelReachedAnalyticsConfigProvider>(levelReached),
        run.tracker, run.metaData, adjust);
  }

  // What reached the sink, without the hub's milestone copies ("Game_End_1").
  [[nodiscard]] std::vector<AnalyticsEventProxy> Reported() const {
    // regex_match tests the whole name: "Game_End_1" is dropped and "Game_End" stays. An event
    // whose own name ends in an underscore and digits would be dropped as well.
    static const std::regex milestone(".*_[0-9]+");
    std::vector<AnalyticsEventProxy> reported;
    for (const auto& event : sink->events)
      if (!std::regex_match(event.Name, milestone)) reported.push_back(event);
    return reported;
  }
  [[nodiscard]] std::vector<std::string> EventNames() const {
    std::vector<std::string> names;
    for (const auto& event : Reported()) names.push_back(event.Name);
    return names;
  }
  // Needs at least one reported event, since back() on an empty vector is undefined.
  [[nodiscard]] AnalyticsEventProxy Last() const { return Reported().back(); }
  // A missing payload or key throws with the key and the event's name, which fails the test with a
  // readable message. The result refers into `event`, so with a temporary such as Last() it has to
  // be read within the same expression.
  static const AnalyticsValue& Payload(const AnalyticsEventProxy& event, const std::string& key) {
    const AnalyticsValue* value = event.Payload ? event.Payload->Find(key) : nullptr;
    if (!value) throw std::out_of_range("no payload " + key + " in " + event.Name);
    return *value;
  }
  static const AnalyticsValue& Data(const AnalyticsEventProxy& event, const std::string& key) {
    const AnalyticsValue* value = event.Data.Find(key);
    if (!value) throw std::out_of_range("no data " + key + " in " + event.Name);
    return *value;
  }
  // std::get doesn't convert: a value stored as another type throws, so these helpers check the
  // type too.
  static std::string Text(const AnalyticsValue& value) { return std::get<std::string>(value); }
  static int Int(const AnalyticsValue& value) { return std::get<std::int32_t>(value); }

  // Gives nullopt when the file can't be opened, which is how tests check that nothing was
  // written. Malformed JSON throws from parse().
  [[nodiscard]] std::optional<nlohmann::json> File(const std::string& path) const {
    std::ifstream in(root_ / path);
    if (!in) return std::nullopt;
    return nlohmann::json::parse(in);
  }

  Calmorren::Analytics::testing::Visits visits;
  std::shared_ptr<Calmorren::Analytics::testing::RecordingSink<0>> sink;
  std::shared_ptr<foundation::testing::RecordingLog> log = std::make_shared<foundation::testing::RecordingLog>();
  std::shared_ptr<Calmorren::Analytics::testing::FakeAppInfo> appInfo =
      std::make_shared<Calmorren::Analytics::testing::FakeAppInfo>();
  std::shared_ptr<RecordingAdjust> adjust = std::make_shared<RecordingAdjust>();
  // Level 5 is listed twice with different tokens, so the token that lands in `adjust` tells which
  // entry was used.
  LevelReachedAnalyticsConfig levelReached{{{5, "tok5"}, {8, ""}, {5, "second"}, {120, "tok120"}}};
  Run run;
};

}  // namespace analytics::testing

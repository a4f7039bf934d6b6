// The cost of the game's round analytics on the main thread: one round from
// start to end (events, metadata and counter writes, the round file
// deleted), and one per-second tick while a round runs (the round file is
// written every fifth).
#include <benchmark/benchmark.h>

#include <filesystem>

#include "analytics/analytics.h"
#include "analytics/fake_analytics_proxy.h"
#include "analytics/game/analytics_service.h"
#include "analytics/game/game_data_counter.h"
#include "analytics/game/game_start_end_analytics_service.h"
#include "analytics/game/gameplay_stats_tracker.h"
#include "analytics/game/meta_data_analytics_source.h"
#include "analytics/host/host_fakes.h"
#include "engine/runtime/application.h"
#include "foundation/memory_data_sources.h"
#include "level/api/goal_win_condition.h"
#include "support/fixed_user_lives.h"
#include "support/fixed_user_progression.h"
#include "support/manual_unity_events.h"

namespace {

using namespace analytics;

// Dropping the messages keeps output out of the timings. The cost of putting a message together
// before the call still counts.
class SilentLog final : public foundation::ILog {
 public:
  void Info(std::string_view) override {}
  void Warn(std::string_view) override {}
  void Error(std::string_view) override {}
};

// A level with one win condition, a goal of four "orders", and no lose conditions. The benchmark
// raises that goal by one and then ends the round itself, so the outcome does not come from these
// conditions. The goal's name must match the one passed to IncreaseGoalProgress().
class BenchLevel final : public level::ILevel {
 public:
  BenchLevel() {
    auto condition = std::make_shared<level::LevelCompleteAllOrdersWinCondition>();
    condition->SetGoal(std::make_shared<level::Goal>("orders", 4));
    win_.push_back(condition);
  }
  [[nodiscard]] std::string Guid() const override { return "bench-level"; }
  level::EndConditions& LoseLevelEndConditions() override { return lose_; }
  level::EndConditions& WinLevelEndConditions() override { return win_; }
  [[nodiscard]] analytics::GameType GameType() const override { return analytics::GameType::Main; }
  [[nodiscard]] analytics::GameSubType GameSubType() const override { return analytics::GameSubType::Orders; }

 private:
  level::EndConditions win_, lose_;
};

// The analytics services wired together by hand over a temporary data folder. The tracker is one
// shared object: the benchmark's moves and goal steps go into it, and the analytics service, the
// goals helper and the round service hold the same one. The metadata source is shared in the same
// way between the hub's decorator and the analytics service.
struct Rounds {
  Rounds() : saved(engine::Application::PersistentDataPath()) {
    std::filesystem::remove_all(folder);
    // The path is switched before any service is built, so files they place under the persistent
    // data path land in the temporary folder.
    engine::Application::SetPersistentDataPath(folder);
    // The category maps are empty, so no sink receives the events; what is measured is the work up
    // to that point.
    hub = std::make_shared<Calmorren::Analytics::Analytics>(
        std::make_shared<Calmorren::Analytics::testing::FakeAnalyticsProxy>(),
        Calmorren::Analytics::CategoryMap<Calmorren::Analytics::IAnalyticsDecorator>{},
        Calmorren::Analytics::CategoryMap<Calmorren::Analytics::IAnalyticsPostprocessor>{},
        Calmorren::Analytics::CategoryMap<Calmorren::Analytics::IAnalyticsPreprocessor>{},
        Calmorren::Analytics::CategoryMap<Calmorren::Analytics::IAnalyticsSink>{});
    metaData = std::make_shared<MetaDataAnalyticsSource>();
    // The decorator is registered for the categories it lists itself, and before Init().
    hub->AddDecorators(
        {std::make_shared<MetaDataAnalyticsDecorator>(metaData)},
        {MetaDataAnalyticsDecorator::kCategories.begin(), MetaDataAnalyticsDecorator::kCategories.end()});
    hub->Init();
    tracker = std::make_shared<GameplayStatsTracker>(log);
    service = std::make_shared<AnalyticsService>(
        log, std::make_shared<Calmorren::Analytics::testing::FakeAppInfo>(), hub,
        std::make_shared<UserFunnelTracker>(
            std::make_shared<Calmorren::Data::InMemoryDataSource<UserFunnelTrackerData>>(UserFunnelTrackerData{})),
        nullptr, tracker, metaData, nullptr);
    // The length service and the round service get the same event source, so a single raised
    // second reaches both.
    gameLength = std::make_shared<foundation::GameLengthService>(*events);
    rounds = std::make_shared<GameStartEndAnalyticsService>(tracker, std::make_shared<GoalsAnalyticsHelper>(tracker),
                                                            std::make_shared<test_support::FixedUserProgression>(),
                                                            std::make_shared<test_support::FixedUserLives>(), service,
                                                            gameLength, events, std::make_shared<GameDataCounter>());
    rounds->Initialize();
  }
  ~Rounds() {
    // The old path is put back before the folder is deleted, so the application is not left
    // pointing at a folder that is gone.
    engine::Application::SetPersistentDataPath(saved);
    std::filesystem::remove_all(folder);
  }

  std::filesystem::path saved;
  // The default initializers of the folder, the log and the events run before the constructor's
  // body, which uses all three. The pointers without one stay null until the body fills them in
  // order of dependence.
  std::filesystem::path folder = std::filesystem::temp_directory_path() / "glimo_game_analytics_bench";
  std::shared_ptr<SilentLog> log = std::make_shared<SilentLog>();
  std::shared_ptr<test_support::ManualUnityEvents> events = std::make_shared<test_support::ManualUnityEvents>();
  std::shared_ptr<Calmorren::Analytics::Analytics> hub;
  std::shared_ptr<MetaDataAnalyticsSource> metaData;
  std::shared_ptr<GameplayStatsTracker> tracker;
  std::shared_ptr<AnalyticsService> service;
  std::shared_ptr<foundation::GameLengthService> gameLength;
  std::shared_ptr<GameStartEndAnalyticsService> rounds;
  BenchLevel level;
};

void BM_RoundStartToEnd(benchmark::State& state) {
  // One set of services is built outside the timing and serves all the iterations, so state kept
  // between rounds carries over from one to the next.
  Rounds r;
  for (auto _ : state) {
    // The smallest full round: start, one move, one step of the goal, then a win. The start has to
    // come first, since the tracker calls and the end belong to the round it opens.
    r.rounds->HandleGameStart(r.level);
    r.tracker->IncreaseNumberOfMoves();
    r.tracker->IncreaseGoalProgress("orders");
    r.rounds->HandleGameEnd(ScreenType::WinGameScreen, "Win", 1);
  }
}
// Each iteration waits on several flushed file writes, so a few suffice.
BENCHMARK(BM_RoundStartToEnd)->Iterations(20)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SecondTickDuringARound(benchmark::State& state) {
  Rounds r;
  // The round is opened once and left running, so the ticks in the loop fall inside it. As the
  // round file is written on one tick in five, the reported mean spreads that write over five
  // iterations.
  r.rounds->HandleGameStart(r.level);
  for (auto _ : state) r.events->second.Raise();
}
// Real time is used because waiting for a file write takes little CPU time and would otherwise
// hardly show.
BENCHMARK(BM_SecondTickDuringARound)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

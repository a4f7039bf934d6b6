// Events per second through the analytics hub with every decorator and the
// backend sink writing its queue file, and the cost of the frame in which
// 100 events are sent to a local backend.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "../tests/analytics/fake_analytics_proxy.h"
#include "analytics/analytics_builder.h"
#include "analytics/analytics_events_poster.h"
#include "analytics/analytics_tracker_decorator.h"
#include "analytics/calmorren_analytics_sink.h"
#include "analytics/game_round_id_decorator.h"
#include "analytics/memory_info_decorator.h"
#include "backend/test_backend.h"
#include "engine/runtime/application.h"
#include "engine/runtime/player_loop.h"
#include "foundation/http/unity_http_connection.h"
#include "foundation/logger_factory.h"

namespace {

using namespace Calmorren::Analytics;

// A persistent data folder of its own for one benchmark.
class BenchFolder {
 public:
  BenchFolder() : saved_(engine::Application::PersistentDataPath()) {
    path_ = std::filesystem::temp_directory_path() / "glimo_analytics_bench";
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
    engine::Application::SetPersistentDataPath(path_);
  }
  ~BenchFolder() {
    engine::Application::SetPersistentDataPath(saved_);
    std::filesystem::remove_all(path_);
  }

 private:
  std::filesystem::path saved_;
  std::filesystem::path path_;
};

struct Pipeline {
  explicit Pipeline(std::shared_ptr<testing::FakeAnalyticsProxy> proxy_) : proxy(std::move(proxy_)) {
    sink = std::make_shared<CalmorrenAnalyticsSink>(proxy);
    hub = AnalyticsBuilder(proxy)
              .WithGlobalDecorators(
                  {std::make_shared<AnalyticsTrackerDecorator>(proxy), std::make_shared<GameRoundIdDecorator>(proxy)})
              .WithMemoryInfoDecorators({std::make_shared<MemoryInfoDecorator>(proxy)})
              .WithGlobalSinks({sink})
              .Build();
    hub->Init();
  }
  void SendOne(int i) {
    if (i % 10 == 0)
      hub->SendHostSessionStartEvent("start", i, std::to_string(i));
    else
      hub->SendGlimoGameLevelProgressionEvent("win", 12.5f, i);
  }
  std::shared_ptr<testing::FakeAnalyticsProxy> proxy;
  std::shared_ptr<CalmorrenAnalyticsSink> sink;
  std::shared_ptr<IAnalytics> hub;
};

// The backend accepts every batch at once, so each event costs its
// decoration, its record, one queue-file append and one removal.
void BM_EventsThroughHubToQueueFile(benchmark::State& state) {
  const BenchFolder folder;
  engine::PlayerLoop loop;
  auto proxy = std::make_shared<testing::FakeAnalyticsProxy>();
  proxy->send = [](std::string) { return engine::Task<int>::FromResult(200); };
  proxy->GiveToken("bench-token");
  Pipeline pipeline(proxy);
  int i = 0;
  for (auto _ : state) pipeline.SendOne(i++);
  state.counters["events_per_second"] = benchmark::Counter(static_cast<double>(i), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_EventsThroughHubToQueueFile)->Unit(benchmark::kMicrosecond);

// One frame that sends 100 events, the first of which starts a POST to the
// local backend; the batch is drained outside the timing.
void BM_FrameSending100Events(benchmark::State& state) {
  const BenchFolder folder;
  glimo::backend::TestBackend backend;
  const std::string key = "bench-signature";
  backend.game_server().SetSignatureKey(key);
  backend.game_server().Issue("bench-token");
  engine::PlayerLoop loop;
  Calmorren::Analytics::AnalyticsEventsPoster poster(
      std::make_shared<Calmorren::Http::UnityHttpConnection>(backend.Url("/api/v4/"), nullptr, key));
  auto proxy = std::make_shared<testing::FakeAnalyticsProxy>();
  proxy->send = [&poster](std::string body) { return poster.Post(std::move(body)); };
  proxy->GiveToken("bench-token");
  Pipeline pipeline(proxy);
  int i = 0;
  for (auto _ : state) {
    for (int n = 0; n < 100; ++n) pipeline.SendOne(i++);
    loop.StepFrame(1.0 / 60.0);
    state.PauseTiming();
    if (!glimo::backend::PumpUntil(
            loop, [&] { return pipeline.sink->Core()->QueuedCount() == 0; }, std::chrono::seconds(30))) {
      state.SkipWithError("the queue did not drain");
      break;
    }
    state.ResumeTiming();
  }
}
BENCHMARK(BM_FrameSending100Events)->Unit(benchmark::kMillisecond)->Iterations(50);

}  // namespace

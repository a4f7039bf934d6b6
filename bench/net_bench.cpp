// Throughput of small JSON POSTs to the local backend through the
// frame-pumped client, and the cost of one frame's pump with 50 requests
// in flight.
#include <benchmark/benchmark.h>

#include <thread>
#include <vector>

#include "backend/test_backend.h"
#include "engine/async/task_combinators.h"
#include "engine/net/web_request.h"
#include "engine/runtime/player_loop.h"
#include "foundation/http/unity_http_connection.h"

namespace {

using Calmorren::Http::HttpMethod;
using Calmorren::Http::UnityHttpConnection;

void BM_JsonPosts(benchmark::State& state) {
  glimo::backend::TestBackend backend;
  engine::PlayerLoop loop;
  UnityHttpConnection connection(backend.Url("/echo/"));
  const int batch = static_cast<int>(state.range(0));
  for (auto _ : state) {
    // The sends are created anew in each iteration, so building the JSON bodies and the tasks is
    // part of the measured time.
    std::vector<engine::Task<Calmorren::Http::HttpResponse<>>> sends;
    sends.reserve(batch);
    for (int i = 0; i < batch; ++i)
      sends.push_back(
          connection.Send("bench", R"({"event":"level_start","n":)" + std::to_string(i) + "}", HttpMethod::Post(), {}));
    auto all = engine::WhenAll(sends);
    // The loop has to be stepped for the requests to finish, so waiting on the combined task
    // without pumping would hang. After 60 seconds the benchmark is marked as failed and left.
    if (!glimo::backend::PumpUntil(
            loop, [&] { return all.IsCompleted(); }, std::chrono::seconds(60))) {
      state.SkipWithError("requests did not finish");
      break;
    }
  }
  // kIsRate divides the total by the elapsed time: three iterations of 1000 requests finishing in
  // 1.5 s report 2000 per second.
  state.counters["requests_per_second"] =
      benchmark::Counter(static_cast<double>(state.iterations() * batch), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_JsonPosts)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// One frame of a loop whose pump drives 50 slow requests.
void BM_FrameWith50InFlight(benchmark::State& state) {
  glimo::backend::TestBackend backend;
  engine::PlayerLoop loop;
  // The vector keeps the requests alive while they are in flight. It grows without a reserve, so a
  // request that has already been sent may be moved to new storage.
  std::vector<engine::WebRequest> requests;
  for (int i = 0; i < 50; ++i) {
    requests.emplace_back(backend.Url("/slow?ms=10000"));
    (void)requests.back().SendWebRequest();
  }
  // Untimed frames, spread over at least 20 ms of real time, let the requests get under way before
  // measuring starts.
  for (int i = 0; i < 20; ++i) {
    loop.StepFrame(1.0 / 60.0);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  for (auto _ : state) loop.StepFrame(1.0 / 60.0);
  requests.clear();
}
BENCHMARK(BM_FrameWith50InFlight)->Unit(benchmark::kMicrosecond);

}  // namespace

// The cost of one frame of the engine core: the loop with live tasks (each
// awaiting the next frame in a loop) and running tweens. Arguments: tasks,
// tweens, and whether the tasks share one cancellation token (as the tasks
// of one scope do) or await without one.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/async/awaitables.h"
#include "engine/async/task.h"
#include "engine/runtime/cancellation.h"
#include "engine/runtime/log.h"
#include "engine/runtime/player_loop.h"
#include "engine/tween/tween.h"
#include "engine/tween/value_tween.h"

namespace {

constexpr double kFrame = 1.0 / 60;

engine::Task<> Spin(const bool& running, engine::CancellationToken token, long& resumes) {
  while (running) {
    co_await engine::NextFrame(token);
    ++resumes;
  }
}

void BM_Frame(benchmark::State& state) {
  const auto task_count = static_cast<std::size_t>(state.range(0));
  const auto tween_count = static_cast<std::size_t>(state.range(1));
  const bool shared_token = state.range(2) != 0;
  engine::LogCapture quiet;
  engine::PlayerLoop loop;
  engine::CancellationTokenSource scope;
  const engine::CancellationToken token = shared_token ? scope.Token() : engine::CancellationToken();

  bool running = true;
  long resumes = 0;
  std::vector<engine::Task<>> tasks;
  tasks.reserve(task_count);
  for (std::size_t i = 0; i < task_count; ++i) tasks.push_back(Spin(running, token, resumes));

  std::vector<float> values(tween_count);
  for (float& value : values) {
    engine::tween::To([&value] { return value; }, [&value](float v) { value = v; }, 1.0f, 0.5f)
        .SetEase(engine::tween::Ease::InOutSine)
        .SetLoops(-1, engine::tween::LoopType::Yoyo);
  }

  loop.StepFrame(kFrame);  // every task is now parked on its next frame
  resumes = 0;
  for (auto _ : state) {
    loop.StepFrame(kFrame);
    benchmark::DoNotOptimize(values.data());
  }
  // Shows that every task really resumed once per measured frame.
  state.counters["resumes_per_frame"] = static_cast<double>(resumes) / static_cast<double>(state.iterations());

  running = false;
  loop.StepFrame(kFrame);
}

BENCHMARK(BM_Frame)
    ->ArgNames({"tasks", "tweens", "shared_token"})
    ->Args({1000, 400, 0})
    ->Args({1000, 400, 1})
    ->Args({0, 400, 0})
    ->Args({1000, 0, 0})
    ->Args({2000, 0, 1})
    ->Unit(benchmark::kMicrosecond);

}  // namespace

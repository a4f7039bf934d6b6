// Opening and closing the sound device: what start-up and exit wait for
// (the mixing thread is joined on close).
#include <benchmark/benchmark.h>

#include "engine/audio/audio_system.h"
#include "engine/runtime/log.h"
#include "engine/runtime/player_loop.h"

namespace {

void BM_OpenAndCloseSoundDevice(benchmark::State& state) {
  engine::LogCapture silence;
  engine::PlayerLoop loop;
  for (auto _ : state) {
    engine::AudioSystem audio(loop);
    benchmark::DoNotOptimize(audio.available());
  }
}
BENCHMARK(BM_OpenAndCloseSoundDevice)->Unit(benchmark::kMillisecond);

}  // namespace

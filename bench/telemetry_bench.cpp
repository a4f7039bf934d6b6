// What telemetry costs a frame with every collector switched on: the
// frame-time event as the collectors receive it, in batches shorter than
// one report period so every collector stays on and only the per-frame
// path is timed. The once-a-minute reports are timed on their own.
#include <benchmark/benchmark.h>

#include "analytics/telemetry/plug_in_doubles.h"
#include "analytics/telemetry/telemetry_factory.h"
#include "analytics/telemetry/telemetry_fakes.h"
#include "engine/android/java_class_registry.h"
#include "foundation/logger_factory.h"
#include "platform/telemetry/desktop_telemetry_plug_ins.h"

namespace {

using namespace Calmorren::Telemetry;
using namespace Calmorren::Telemetry::testing;

constexpr float kFrame = 1.0f / 60.0f;
// 50 s of frames: below every report interval.
constexpr int kBatch = 3000;

struct Rig {
  Rig() {
    loop.time().set_target_frame_rate(60);
    proxy->logger = Calmorren::Logging::LoggerFactory::Default().GetLogger({"KVRSDK", "Telemetry"});
    proxy->startupInfo->first = true;
    proxy->remoteConfig->config = MakeConfig(
        true, 1.0f,
        std::vector<std::string>{"FirstLoadTime", "SubsequentLoadTime", "FrameStability", "FrameStabilityAverage",
                                 "RuntimeMemory", "ThermalState", "Battery", "ResumeTime", "DataDownloadVolume"},
        true);
    telemetry = TelemetryFactory(proxy).Create();
    telemetry->Initialize();
  }

  engine::PlayerLoop loop;
  ScriptedDevice device;
  engine::android::ScopedJavaClass deviceStatus{device.MakeClass()};
  engine::android::ScopedJavaClass wrapper{std::make_shared<platform::telemetry::DesktopPerformanceWrapper>()};
  engine::android::ScopedJavaClass thermal{
      std::make_shared<platform::telemetry::DesktopThermalStatus>([]() -> std::optional<std::int32_t> { return 0; })};
  engine::android::ScopedJavaClass resume{platform::telemetry::MakeDesktopResumeTime()};
  engine::android::ScopedJavaClass version{MakeBuildVersion(34)};
  std::shared_ptr<FakeProxy> proxy = std::make_shared<FakeProxy>();
  std::shared_ptr<ITelemetry> telemetry;
};

void BM_CollectorsPerFrame(benchmark::State& state) {
  std::unique_ptr<Rig> rig;
  int left = 0;
  for (auto _ : state) {
    if (left == 0) {
      state.PauseTiming();
      rig.reset();
      rig = std::make_unique<Rig>();
      // The target frame rate is known from the first frame on.
      rig->loop.StepFrame(kFrame);
      left = kBatch;
      state.ResumeTiming();
    }
    rig->proxy->lifecycle->update.Raise(kFrame);
    --left;
  }
  benchmark::DoNotOptimize(rig->proxy->analytics->events.size());
  state.counters["subscribers"] = static_cast<double>(rig->proxy->lifecycle->update.HandlerCount());
}
BENCHMARK(BM_CollectorsPerFrame);

// The same event with nothing subscribed: what the raise costs alone.
void BM_EmptyFrameEvent(benchmark::State& state) {
  engine::Event<float> update;
  for (auto _ : state) update.Raise(kFrame);
}
BENCHMARK(BM_EmptyFrameEvent);

// One minute of frames, reports included (frame rate and memory).
void BM_MinuteOfFramesWithReports(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto rig = std::make_unique<Rig>();
    rig->loop.StepFrame(kFrame);
    state.ResumeTiming();
    for (int i = 0; i < 3601; ++i) rig->proxy->lifecycle->update.Raise(kFrame);
    benchmark::DoNotOptimize(rig->proxy->analytics->events.size());
    state.PauseTiming();
    rig.reset();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * 3601);
}
BENCHMARK(BM_MinuteOfFramesWithReports)->Unit(benchmark::kMillisecond);

}  // namespace

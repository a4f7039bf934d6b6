// One level through the level's state layer: the scene scope is built, the
// layer reaches play, the level is won and collected, the lobby is back and
// the scene is unloaded. The machine's registry and the triggers' handlers
// must not grow with the levels played.
#include <benchmark/benchmark.h>

#include "level/flow/level_flow_rig.h"  // from tests/

namespace {

using level::gameplay::testing::LevelFlowRig;

void BM_OneLevelThroughTheFlow(benchmark::State& state) {
  LevelFlowRig run;
  run.StartInTheLobby(100000);
  for (auto _ : state)
    if (!run.PlayOneLevelFromTheLobby()) state.SkipWithError("the lobby was not reached");
  state.counters["registry"] = static_cast<double>(run.machine->Layers().size());
  state.counters["handlers"] =
      static_cast<double>(run.returnToMenuConfirmed->Fired.HandlerCount() +
                          run.returnToMenuAttempted->Fired.HandlerCount() + run.shopTrigger->Fired.HandlerCount());
}
BENCHMARK(BM_OneLevelThroughTheFlow)->Unit(benchmark::kMicrosecond);

}  // namespace

// One level through the level's state layer: the scene scope is built, the
// layer reaches play, the level is won and collected, the lobby is back and
// the scene is unloaded. The machine's registry and the triggers' handlers
// must not grow with the levels played.
#include <benchmark/benchmark.h>

#include "level/flow/level_flow_rig.h"  // from tests/

namespace {

using level::gameplay::testing::LevelFlowRig;

class LevelRun final : public LevelFlowRig {
 public:
  LevelRun() {
    loader->available.clear();
    for (int n = 1; n <= 100000; ++n) loader->available.insert(n);
    progression->SetCurrentLevel(1);
    returnToMenuConfirmed->Fire();
    Frames(2);
  }
  void PlayOneLevel() {
    startGame->Fire();
    Frames(2);
    StartScene();
    presenters->main->clickWin.Raise();
    Frames(2);
    WaitForInput();
    presenters->win->collect.Raise();
    Frames(3);
    EndScene();
    journal->clear();
  }
};

void BM_OneLevelThroughTheFlow(benchmark::State& state) {
  LevelRun run;
  for (auto _ : state) run.PlayOneLevel();
  state.counters["registry"] = static_cast<double>(run.machine->Layers().size());
  state.counters["handlers"] =
      static_cast<double>(run.returnToMenuConfirmed->Fired.HandlerCount() +
                          run.returnToMenuAttempted->Fired.HandlerCount() + run.shopTrigger->Fired.HandlerCount());
}
BENCHMARK(BM_OneLevelThroughTheFlow)->Unit(benchmark::kMicrosecond);

}  // namespace

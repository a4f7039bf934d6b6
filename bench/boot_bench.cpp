// The game's start: from nothing to the first frame on which the lobby takes
// a tap (headless, offline, a player who has won a level), and the peak
// memory of the whole game while the bot plays twenty levels.
#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "app/api/i_transition_screen_service.h"
#include "app/boot/desktop_stand_ins.h"
#include "app/boot/game_scenes.h"
#include "app/boot/project_lifetime_scope.h"
#include "engine/android/java_class_registry.h"
#include "engine/prefs/scoped_data_folder.h"
#include "engine/runtime/game_object.h"
#include "engine/runtime/player_loop.h"
#include "engine/runtime/world.h"
#include "meta/api/i_user_progression.h"
#include "meta/lobby/menu_screen.h"

// POSIX leaves the declaration of this variable to the program. Passing it to posix_spawn gives
// the started game the same environment as the benchmark.
extern char** environ;

namespace {

constexpr double kFrame = 1.0 / 60.0;
// At 60 frames a second this is about 33 seconds of game time, after which a boot counts as
// failed.
constexpr int kFrameLimit = 2000;

// This is polled from the very first frames, so each step first checks that what it needs exists:
// the project scope, its container, then a finished transition. The first active menu settles the
// answer, even when its start button is null.
bool LobbyTakesTaps(engine::PlayerLoop& loop) {
  auto* application = app::ProjectLifetimeScope::FindLoaded();
  if (application == nullptr || !application->Container()) return false;
  if (!application->Container()->Resolve<app::ITransitionScreenService>()->IsTransitionFinished()) return false;
  for (engine::GameObject* object : loop.Service<engine::World>().objects())
    if (auto* menu =
            object->IsAlive() && object->activeInHierarchy() ? object->GetComponent<meta::MenuScreen>() : nullptr)
      return menu->startButton != nullptr;
  return false;
}

// Frames until the lobby takes taps; -1 when it never did.
int BootToLobby() {
  // The loop is local, so each call boots a new game and tears it down on return. The measured
  // time therefore includes the teardown.
  engine::PlayerLoop loop;
  loop.Service<engine::World>();
  app::StartGame(loop, {});
  for (int frame = 1; frame <= kFrameLimit; ++frame) {
    loop.StepFrame(kFrame);
    if (LobbyTakesTaps(loop)) return frame;
  }
  return -1;
}

void BM_BootToInteractiveLobby(benchmark::State& state) {
  app::RegisterDesktopStandIns(engine::android::JavaClassRegistry::Default());
  // The folder outlives both the preparing run and the measured boots, which is how the finished
  // level set below reaches them.
  engine::testing::ScopedDataFolder folder;
  {
    // A player past the first level: the start leads to the lobby.
    engine::PlayerLoop loop;
    loop.Service<engine::World>();
    app::StartGame(loop, {});
    for (int frame = 0; frame < 60 && !app::ProjectLifetimeScope::FindLoaded(); ++frame) loop.StepFrame(kFrame);
    // One finished level is enough to make the later boots lead to the lobby. The block ends here
    // so that this game is gone before the first measured one starts.
    app::ProjectLifetimeScope::FindLoaded()->Container()->Resolve<meta::IUserProgression>()->SetFinishedLevels(1);
  }
  int frames = 0;
  for (auto _ : state) {
    frames = BootToLobby();
    if (frames < 0) state.SkipWithError("the lobby never took a tap");
  }
  state.counters["frames"] = frames;
}
BENCHMARK(BM_BootToInteractiveLobby)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_AutoplayPeakMemory(benchmark::State& state) {
  const std::filesystem::path data = std::filesystem::temp_directory_path() / "glimo_boot_bench_autoplay";
  long peakKilobytes = 0;
  for (auto _ : state) {
    // Each run begins without saves from an earlier one, including one left behind by an
    // interrupted benchmark.
    std::filesystem::remove_all(data);
    std::vector<std::string> args{GLIMO_EXECUTABLE, "--headless", "--autoplay", "20", "--data-dir", data.string()};
    // posix_spawn takes an array of mutable C strings ended by a null pointer. The entries point
    // into the strings of `args`, which must stay unchanged until the process has been started.
    std::vector<char*> argv;
    for (auto& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
      state.SkipWithError("cannot start the game");
      break;
    }
    int status = 0;
    // wait4 returns the resource usage of this one child, so the benchmark's own memory stays out
    // of the result.
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) state.SkipWithError("the autoplay run failed");
    peakKilobytes = usage.ru_maxrss;
  }
  std::filesystem::remove_all(data);
  // Linux gives ru_maxrss in kilobytes, so 204800 is reported as 200.
  state.counters["peak_rss_mb"] = static_cast<double>(peakKilobytes) / 1024.0;
}
BENCHMARK(BM_AutoplayPeakMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

// The level on screen, headless: the frame rate of the solution bot over
// every built-in level it can play, and the CPU time of one frame while a
// pour runs on a 14-bottle board (both drawn by the software renderer).

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/render/software_render_backend.h"
#include "engine/runtime/game_object.h"
#include "engine/runtime/log.h"
#include "engine/runtime/player_loop.h"
#include "engine/ui/physics_2d_raycaster.h"
#include "levels/board_layout.h"
#include "levels/level_files.h"
#include "main/built_in_level_catalogue.h"
#include "main/built_in_levels.h"
#include "main/level_session.h"
#include "main/puzzle_bot.h"
#include "main/sandbox_audio_service.h"
#include "main/sandbox_haptics.h"
#include "puzzle/animation/regular_bottle_view.h"
#include "puzzle/controllers/tasks_group_service.h"
#include "puzzle/presenter/bottle_presenter.h"
#include "puzzle/presenter/bottle_presenter_dictionary.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr sandbox::LevelArea kArea{{0, -0.4f, 0}, {5, 8.5f}};

// A headless screen: camera, pointer raycaster and software frame buffer.
struct Screen {
  Screen() : backend(engine::SoftwareRenderBackend::Create(540, 960)) {
    auto& render = loop.Service<engine::RenderSystem>();
    render.set_screen_size(backend->size());
    render.set_backend(backend.get());
    engine::GameObject* object = engine::GameObject::Create("Camera");
    object->transform().set_position({0, 0, -10});
    camera = &object->AddComponent<engine::Camera>();
    camera->set_orthographicSize(5.5f);
    object->AddComponent<engine::Physics2DRaycaster>();
  }
  std::unique_ptr<sandbox::LevelSession> Open(Game::Configs::LevelConfig level, int number) {
    return std::make_unique<sandbox::LevelSession>(std::move(level), number, audio, haptics, kArea);
  }

  engine::PlayerLoop loop;
  engine::LogCapture silence;
  std::unique_ptr<engine::SoftwareRenderBackend> backend;
  engine::Camera* camera = nullptr;
  std::shared_ptr<meta::AudioService> audio = std::make_shared<sandbox::SandboxAudioService>();
  sandbox::SandboxHaptics hapticsHost;
  std::shared_ptr<device::IHapticService> haptics = hapticsHost.Service();
};

void BM_SolutionBotOverBuiltInLevels(benchmark::State& state) {
  Screen screen;
  sandbox::BuiltInLevelCatalogue levels(screen.loop, sandbox::BuiltInLevels());
  long long frames = 0;
  for (auto _ : state) {
    for (int number = 1; number <= levels.Count(); ++number) {
      auto level = levels.Load(number);
      if (!sandbox::UsesOnlyBuiltMechanics(level)) continue;
      const auto solution =
          levels::ReadSolutionFile(sandbox::BuiltInLevels::DefaultFolder() / levels::SolutionFileName(number));
      auto session = screen.Open(std::move(level), number);
      sandbox::PuzzleBot bot(screen.loop, *screen.camera, *session, kFrame);
      for (const auto& move : solution.moves)
        if (!bot.TryPour({move.from, move.to}, 600)) state.SkipWithError("a pour never became possible");
      for (int i = 0; i < 600 && session->WinCount() == 0; ++i) bot.Step();
      if (session->WinCount() != 1) state.SkipWithError("a level was not won");
      frames += bot.frames();
    }
  }
  state.counters["fps"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
  state.counters["frames"] = static_cast<double>(frames);
}
BENCHMARK(BM_SolutionBotOverBuiltInLevels)->Unit(benchmark::kMillisecond)->Iterations(1);

// Twelve mixed bottles, an empty one and the need-fill bottle.
Game::Configs::LevelConfig FourteenBottles() {
  constexpr int kBottles = 14;
  constexpr int kMixed = 12;
  std::vector<bool> needFill(kBottles, false);
  needFill.back() = true;
  const auto positions = levels::LayoutBottles(needFill);
  Game::Configs::LevelConfig level;
  for (int i = 0; i < kBottles; ++i) {
    Game::Configs::LevelBottleConfig bottle;
    bottle.Position = positions[static_cast<std::size_t>(i)];
    bottle.ViewId = needFill[static_cast<std::size_t>(i)] ? 1 : 0;
    bottle.StartColorsId.clear();
    if (i < kMixed)
      for (int layer = 0; layer < 4; ++layer) bottle.StartColorsId.push_back((i + 3 * layer) % kMixed);
    level.Bottles.push_back(bottle);
  }
  level.BottlesNeedFill.push_back({kBottles - 1});
  return level;
}

void BM_FrameWithPourOnFourteenBottles(benchmark::State& state) {
  Screen screen;
  constexpr int kEmpty = 12;
  std::unique_ptr<sandbox::LevelSession> session;
  std::unique_ptr<sandbox::PuzzleBot> bot;
  int source = 0;
  const auto pouring = [&] {
    return session && session->Presenters().TryGetValue(source)->View()->WaterPourAnimation->isPouring();
  };
  for (auto _ : state) {
    if (!pouring()) {
      state.PauseTiming();
      // A fresh board each time: the pour goes into the one empty bottle.
      bot.reset();
      session = screen.Open(FourteenBottles(), 1);
      bot = std::make_unique<sandbox::PuzzleBot>(screen.loop, *screen.camera, *session, kFrame);
      source = (source + 1) % kEmpty;
      bot->TryPour({source, kEmpty}, 60);
      for (int i = 0; i < 120 && !pouring(); ++i) bot->Step();
      state.ResumeTiming();
    }
    screen.loop.StepFrame(kFrame);
  }
}
BENCHMARK(BM_FrameWithPourOnFourteenBottles)->Unit(benchmark::kMicrosecond);

}  // namespace

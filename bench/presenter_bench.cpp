// The level on screen, headless: the solution bot over every built-in
// level, one frame while a pour runs on a 14-bottle board (with and without
// rasterising it), the heap allocations of a frame at rest, and the time and
// heap allocations to open an 11-bottle level.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "app/sandbox/board_area.h"
#include "app/sandbox/built_in_level_catalogue.h"
#include "app/sandbox/built_in_levels.h"
#include "app/sandbox/level_session.h"
#include "app/sandbox/puzzle_bot.h"
#include "app/sandbox/sandbox_audio_service.h"
#include "app/sandbox/sandbox_haptics.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/render/software_render_backend.h"
#include "engine/runtime/game_object.h"
#include "engine/runtime/log.h"
#include "engine/runtime/player_loop.h"
#include "engine/ui/physics_2d_raycaster.h"
#include "levels/board_layout.h"
#include "levels/level_files.h"
#include "puzzle/animation/regular_bottle_view.h"
#include "puzzle/controllers/tasks_group_service.h"
#include "puzzle/presenter/bottle_presenter.h"
#include "puzzle/presenter/bottle_presenter_dictionary.h"

namespace {
// Heap allocations of the whole program, counted by the operator new below.
long long allocations = 0;
}  // namespace

// Replaces the global operator new, so allocations made inside the engine and the standard library
// count too; the default array form also ends up here. A zero size is raised to one byte because
// malloc(0) may return null, which would be mistaken for a failure.
void* operator new(std::size_t size) {
  ++allocations;
  if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
  throw std::bad_alloc();
}
// Memory from the malloc above must go back through free. The sized form is replaced as well
// because the compiler may call either.
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace {

using Rasterize = engine::SoftwareRenderBackend::Rasterize;
constexpr double kFrame = 1.0 / 60.0;

// A headless screen: camera, pointer raycaster and software frame buffer.
struct Screen {
  explicit Screen(Rasterize rasterize = Rasterize::OnRead)
      : backend(engine::SoftwareRenderBackend::Create(540, 960, rasterize)) {
    auto& render = loop.Service<engine::RenderSystem>();
    render.set_screen_size(backend->size());
    render.set_backend(backend.get());
    engine::GameObject* object = engine::GameObject::Create("Camera");
    object->transform().set_position({0, 0, -10});
    camera = &object->AddComponent<engine::Camera>();
    camera->set_orthographicSize(sandbox::testing::kBoardCameraSize);
    object->AddComponent<engine::Physics2DRaycaster>();
  }
  // Takes the level by value: a caller that passes an lvalue pays for a copy, a temporary is moved
  // through.
  std::unique_ptr<sandbox::LevelSession> Open(Game::Configs::LevelConfig level, int number) {
    return std::make_unique<sandbox::LevelSession>(std::move(level), number, audio, haptics,
                                                   sandbox::testing::kBoardArea);
  }
  // Whether every bottle of the session has its view.
  static bool ViewsLoaded(const sandbox::LevelSession& session) {
    for (const auto& [index, presenter] : session.Presenters())
      if (presenter->View() == nullptr) return false;
    // Bottles whose presenter does not exist yet are caught by comparing the counts; without this
    // an empty dictionary would pass as loaded.
    return session.Presenters().size() == session.Bottles().Count();
  }

  engine::PlayerLoop loop;
  engine::LogCapture silence;
  std::unique_ptr<engine::SoftwareRenderBackend> backend;
  engine::Camera* camera = nullptr;
  std::shared_ptr<meta::AudioService> audio = std::make_shared<sandbox::SandboxAudioService>();
  // Must stay declared before haptics, whose initialiser calls Service() on it; members are
  // initialised in declaration order.
  sandbox::SandboxHaptics hapticsHost;
  std::shared_ptr<device::IHapticService> haptics = hapticsHost.Service();
};

void BM_SolutionBotOverBuiltInLevels(benchmark::State& state) {
  Screen screen;
  sandbox::BuiltInLevelCatalogue levels(screen.loop, sandbox::BuiltInLevels());
  long long frames = 0;
  for (auto _ : state) {
    // Level numbers start at 1, and the same number picks both the level and its solution file.
    for (int number = 1; number <= levels.Count(); ++number) {
      const auto solution =
          levels::ReadSolutionFile(sandbox::BuiltInLevels::DefaultFolder() / levels::SolutionFileName(number));
      auto session = screen.Open(levels.Load(number), number);
      // Declared after the session it refers to, so it is destroyed first at the end of each
      // level.
      sandbox::PuzzleBot bot(screen.loop, *screen.camera, *session, kFrame);
      for (const auto& move : solution.moves)
        if (!bot.TryPour({move.from, move.to}, 600)) state.SkipWithError("a pour never became possible");
      // After the last pour the win may still need frames to arrive; the wait ends at the first
      // win or after 600 steps, ten seconds of game time at this frame length.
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
  // These flags drive both the layout and the view ids, and the last index is repeated in
  // BottlesNeedFill below; the three must agree.
  std::vector<bool> needFill(kBottles, false);
  needFill.back() = true;
  const auto positions = levels::LayoutBottles(needFill);
  Game::Configs::LevelConfig level;
  for (int i = 0; i < kBottles; ++i) {
    Game::Configs::LevelBottleConfig bottle;
    bottle.Position = positions[static_cast<std::size_t>(i)];
    bottle.ViewId = needFill[static_cast<std::size_t>(i)] ? 1 : 0;
    // Only the first twelve bottles get colours: bottle 0 holds 0, 3, 6, 9 and bottle 11 holds 11,
    // 2, 5, 8. Each layer runs through all twelve colours once, so every colour appears exactly
    // four times.
    bottle.StartColorsId.clear();
    if (i < kMixed)
      for (int layer = 0; layer < 4; ++layer) bottle.StartColorsId.push_back((i + 3 * layer) % kMixed);
    level.Bottles.push_back(bottle);
  }
  level.BottlesNeedFill.push_back({kBottles - 1});
  return level;
}

// Arg 0: no pixels asked for (the list is built, not rasterised); 1: every
// frame rasterised, as a capture or the window would.
void BM_FrameWithPourOnFourteenBottles(benchmark::State& state) {
  Screen screen(state.range(0) != 0 ? Rasterize::EveryFrame : Rasterize::OnRead);
  // Serves as the index of the empty bottle and also as the number of mixed ones, since those
  // occupy indices 0 to 11.
  constexpr int kEmpty = 12;
  std::unique_ptr<sandbox::LevelSession> session;
  std::unique_ptr<sandbox::PuzzleBot> bot;
  int source = 0;
  // Before the first board is opened the session is null, which reads as not pouring and makes the
  // first iteration build one.
  const auto pouring = [&] {
    return session && session->Presenters().TryGetValue(source)->View()->WaterPourAnimation->isPouring();
  };
  for (auto _ : state) {
    if (!pouring()) {
      state.PauseTiming();
      // A fresh board each time: the pour goes into the one empty bottle.
      bot.reset();
      // The new session is built before the assignment destroys the old one. The bot has to be
      // gone by then because it refers to the old session.
      session = screen.Open(FourteenBottles(), 1);
      bot = std::make_unique<sandbox::PuzzleBot>(screen.loop, *screen.camera, *session, kFrame);
      // Sources run 1, 2, up to 11, then 0, so successive boards pour from different bottles.
      source = (source + 1) % kEmpty;
      bot->TryPour({source, kEmpty}, 60);
      // Steps until the pour animation is really running, so that the timed frame below falls
      // inside a pour.
      for (int i = 0; i < 120 && !pouring(); ++i) bot->Step();
      state.ResumeTiming();
    }
    screen.loop.StepFrame(kFrame);
  }
}
BENCHMARK(BM_FrameWithPourOnFourteenBottles)->ArgName("rasterize")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The 14-bottle board after everything has settled: the frame a player
// sees most, which should allocate nothing.
void BM_FrameAtRestOnFourteenBottles(benchmark::State& state) {
  Screen screen;
  auto session = screen.Open(FourteenBottles(), 1);
  sandbox::PuzzleBot bot(screen.loop, *screen.camera, *session, kFrame);
  if (!bot.Settle(600)) state.SkipWithError("the board never settled");
  // Extra frames after settling keep late one-off work out of the allocation count that starts
  // below.
  bot.Step(10);
  long long frames = 0;
  const long long before = allocations;
  for (auto _ : state) {
    screen.loop.StepFrame(kFrame);
    ++frames;
  }
  state.counters["allocs_per_frame"] = static_cast<double>(allocations - before) / static_cast<double>(frames);
  state.counters["vertices"] =
      static_cast<double>(screen.loop.Service<engine::RenderSystem>().draw_list().vertices().size());
}
BENCHMARK(BM_FrameAtRestOnFourteenBottles)->Unit(benchmark::kMicrosecond);

// Building an 11-bottle built-in level until every bottle has its view.
void BM_OpenElevenBottleLevel(benchmark::State& state) {
  Screen screen;
  sandbox::BuiltInLevelCatalogue levels(screen.loop, sandbox::BuiltInLevels());
  // The search stops at the first level with 11 bottles or at the last level, which is why the
  // size is checked again after loading.
  int number = 1;
  while (number < levels.Count() && levels.Load(number).Bottles.size() != 11) ++number;
  const auto level = levels.Load(number);
  if (level.Bottles.size() != 11) state.SkipWithError("no built-in level has 11 bottles");
  long long opening = 0;
  for (auto _ : state) {
    // The count covers the copy of the level, the session and the frames until the views exist,
    // but not the teardown.
    const long long before = allocations;
    auto session = screen.Open(level, number);
    for (int i = 0; i < 10 && !Screen::ViewsLoaded(*session); ++i) screen.loop.StepFrame(kFrame);
    if (!Screen::ViewsLoaded(*session)) state.SkipWithError("the views never loaded");
    opening += allocations - before;
    state.PauseTiming();
    // Closing is neither timed nor counted; the extra frame lets the loop handle what the teardown
    // leaves behind before the next opening.
    session.reset();
    screen.loop.StepFrame(kFrame);
    state.ResumeTiming();
  }
  state.counters["level"] = number;
  state.counters["allocs_per_open"] = static_cast<double>(opening) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_OpenElevenBottleLevel)->Unit(benchmark::kMillisecond);

}  // namespace

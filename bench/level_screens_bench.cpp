// A frame of the level's screens with both bars open and at rest, drawn by
// the software renderer at half the reference size.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/render/render_system.h"
#include "engine/render/software_render_backend.h"
#include "engine/runtime/player_loop.h"
#include "engine/runtime/world.h"
#include "level/level_progression.h"
#include "level/screens/bottom_bar_gameplay_screen_presenter.h"
#include "level/screens/gameplay_screen_handles.h"
#include "level/screens/main_gameplay_screen_presenter.h"
#include "level/screens/screen_doubles.h"
#include "level/screens/top_bar_gameplay_screen_presenter.h"
#include "puzzle/doubles/recording_audio.h"
#include "puzzle/doubles/recording_haptics.h"
#include "puzzle/powerups/power_up_doubles.h"

namespace {

void BM_IdleLevelScreenFrame(benchmark::State& state) {
  using namespace level::screens;
  using namespace level::screens::testing;
  engine::PlayerLoop loop;
  loop.Service<engine::World>();
  auto backend = engine::SoftwareRenderBackend::Create(540, 960);
  auto& render = loop.Service<engine::RenderSystem>();
  // The size comes from the backend, so the screen and the picture drawn for it agree if the size
  // passed to Create changes.
  render.set_screen_size(backend->size());
  render.set_backend(backend.get());
  RegisterMainGameplayScreenPrefabs();
  RegisterBottomBarGameplayScreenPrefab();
  RegisterTopBarGameplayScreenPrefab();
  const auto loaded = GameplayScreenHandles::Load();
  if (!loaded) {
    state.SkipWithError("no screen handles");
    return;
  }
  // This refers into loaded, which must therefore outlive the presenters that are given the
  // handles.
  const GameplayScreenHandles& handles = *loaded;
  // The camera, the inset and the doubles further down are locals declared ahead of the presenters
  // that take them, so they are destroyed after those presenters.
  const NoCamera camera;
  const FixedSafeArea inset;
  BackgroundGameplayScreenPresenter background(handles, camera);
  MainGameplayScreenPresenter main(handles, camera, inset);
  BottomBarGameplayScreenPresenter bottom(handles, camera);
  level::LevelProgression progression;
  progression.SetLevelNumber(7);
  BalanceOnly coins;
  app::SettingsGameplayTrigger settings;
  app::GlimoShopTrigger shop;
  puzzle::testing::RecordingAudio audio;
  puzzle::testing::RecordingHaptics haptics;
  puzzle::testing::RecordingAnalytics analytics;
  TopBarGameplayScreenPresenter top(handles,
                                    {camera, inset, progression, coins, settings, shop, audio, haptics, analytics});
  // All four entries are started before any frame is stepped, so they advance together over the
  // same frames instead of one after another. The tasks are kept so that their outcome can be
  // tested below.
  const engine::Task<> entered[] = {background.Enter(), main.Enter(), top.Enter(), bottom.Enter()};
  // Sixty steps of 1/60 s give the entries one second of game time to finish. This happens before
  // the timed loop, so opening the screens is not measured.
  loop.StepFrames(60, 1.0 / 60);
  // A task that is unfinished or has faulted marks the run as skipped, and the loop below then
  // does no iterations. Otherwise a half-open screen would be timed as one at rest.
  for (const auto& task : entered)
    if (!task.IsCompleted() || task.IsFaulted()) state.SkipWithError("the screens did not open");
  // One iteration is one display frame, so the reported time reads directly as the cost per frame.
  for (auto _ : state) loop.StepFrame(1.0 / 60);
}
BENCHMARK(BM_IdleLevelScreenFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

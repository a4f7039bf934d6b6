// A frame of the lobby (the menu screen with its widgets and the tab bar)
// drawn by the software renderer at half the reference size: at rest, and
// while coins fly into the coin widget (a new 50-coin burst whenever the
// last one has landed).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/render/render_system.h"
#include "engine/render/software_render_backend.h"
#include "engine/runtime/player_loop.h"
#include "engine/runtime/world.h"
#include "flow/asset_source.h"
#include "meta/doubles/lobby_doubles.h"
#include "meta/doubles/recording_audio.h"
#include "meta/doubles/recording_haptics.h"
#include "meta/lobby/bottom_bar_menu_screen.h"
#include "meta/lobby/lobby_registration.h"
#include "meta/lobby/menu_screen.h"
#include "meta/widgets/widget_presenters.h"

namespace {

constexpr double kFrame = 1.0 / 60;

// The lobby's screens open and at rest, the coin widget bound to a balance.
class Lobby {
 public:
  Lobby() {
    loop.Service<engine::World>();
    render_ = engine::SoftwareRenderBackend::Create(540, 960);
    auto& render = loop.Service<engine::RenderSystem>();
    render.set_screen_size(render_->size());
    render.set_backend(render_.get());
    meta::RegisterLobbyPrefabs();
    const auto menuTask = menuScreens.GetInstanceAsync(flow::AssetScope::Singleton);
    const auto barTask = barScreens.GetInstanceAsync(flow::AssetScope::Singleton);
    loop.StepUntil([&] { return menuTask.IsCompleted() && barTask.IsCompleted(); }, 60, kFrame);
    if (!menuTask.IsCompletedSuccessfully() || !barTask.IsCompletedSuccessfully()) return;
    menu = menuTask.Result();
    meta::BottomBarMenuScreen* bar = barTask.Result();
    bar->SetTabs(meta::DefaultBottomBarMenuTabConfigs());
    menu->Open(false);
    bar->Open(false);
    coins.coins = 260;
    (void)presenter.Enter(menu->CoinsWidget());
    menu->LivesWidget()->RefreshLives(false, 3, 1200, 0);
    menu->SetLevelNumber(11);
    loop.StepFrames(60, kFrame);
  }

  engine::PlayerLoop loop;
  flow::AssetSource<meta::MenuScreen> menuScreens =
      flow::AssetSource<meta::MenuScreen>::FromKey(std::string(meta::kMenuScreenPrefab));
  flow::AssetSource<meta::BottomBarMenuScreen> barScreens =
      flow::AssetSource<meta::BottomBarMenuScreen>::FromKey(std::string(meta::kBottomBarMenuScreenPrefab));
  meta::MenuScreen* menu = nullptr;
  meta::testing::HeldCoins coins;
  meta::testing::RecordingAudio audio;
  meta::testing::RecordingHaptics haptics;
  meta::widgets::CoinsWidgetPresenter presenter{coins, audio, haptics};

 private:
  std::unique_ptr<engine::SoftwareRenderBackend> render_;
};

void BM_LobbyIdleFrame(benchmark::State& state) {
  Lobby lobby;
  if (lobby.menu == nullptr) {
    state.SkipWithError("the lobby did not open");
    return;
  }
  for (auto _ : state) lobby.loop.StepFrame(kFrame);
}
BENCHMARK(BM_LobbyIdleFrame)->Unit(benchmark::kMicrosecond);

void BM_LobbyFrameDuringCoinFlyOut(benchmark::State& state) {
  Lobby lobby;
  if (lobby.menu == nullptr) {
    state.SkipWithError("the lobby did not open");
    return;
  }
  engine::Task<> flyout = engine::Task<>::CompletedTask();
  for (auto _ : state) {
    if (flyout.IsCompleted()) {
      // Fly-outs run back to back; the label is put back between them.
      lobby.coins.SetCoins(260);
      flyout = lobby.presenter.AnimateFlyingCoins(50, {0, 0, 0}, 0.5f, false);
    }
    lobby.loop.StepFrame(kFrame);
  }
  state.counters["particles"] =
      static_cast<double>(lobby.menu->CoinsWidget()->burstParticles->uiParticle->particleCount());
}
BENCHMARK(BM_LobbyFrameDuringCoinFlyOut)->Unit(benchmark::kMicrosecond);

}  // namespace

// The game's own screens on a player's path, headless and offline, each
// frame's draw list built as on a phone with a GPU: a tap on the lobby's
// start button to the first frame of an 11-bottle level, the win screen's
// build, idle frames of the lobby, of a level with both bars and of the
// lobby's shop tab, the frames while the mediation's interstitial and its
// rewarded video show, and the frames of a pour on the 11-bottle board. Times
// are the main thread's CPU (the saves written, as the host writes them, by
// the background writer); allocations are the main thread's, counted on the
// heap.
#include <benchmark/benchmark.h>

#include <time.h>

#include <chrono>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "ads/api/i_ad_manager.h"
#include "allocation_counter.h"
#include "app/api/game_camera.h"
#include "app/api/i_transition_screen_service.h"
#include "app/boot/autoplay_bot.h"
#include "app/boot/desktop_stand_ins.h"
#include "app/boot/game_scenes.h"
#include "app/boot/gameplay_lifetime_scope.h"
#include "app/boot/level_board.h"
#include "app/boot/project_lifetime_scope.h"
#include "app/boot/screen_taps.h"
#include "backend/api/server_connection.h"
#include "backend/test_backend.h"
#include "engine/android/java_class_registry.h"
#include "engine/input/input.h"
#include "engine/prefs/background_file_writer.h"
#include "engine/prefs/scoped_data_folder.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/render/software_render_backend.h"
#include "engine/runtime/game_object.h"
#include "engine/runtime/player_loop.h"
#include "engine/runtime/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "level/api/i_level_progression.h"
#include "level/api/i_tutorial_service.h"
#include "level/screens/ads_button_view.h"
#include "level/screens/win_gameplay_screen.h"
#include "meta/api/i_user_progression.h"
#include "meta/chest/level_chest_screen.h"
#include "meta/lobby/bottom_bar_menu_screen.h"
#include "meta/lobby/menu_screen.h"
#include "puzzle/model/model_dictionaries.h"
#include "shop/views/glimo_shop_views.h"


namespace {

constexpr double kFrame = 1.0 / 60.0;
// The first of five levels of eleven bottles.
constexpr int kElevenBottleLevel = 107;
constexpr int kBuiltInLevels = 150;
// Frames between taps on a Collect button, which takes taps once its screen
// has opened.
constexpr int kCollectTapPause = 15;
// Frames a screen is given to open after a tap.
constexpr int kOpenFrames = 600;

double CpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

template <class T>
T* FindActive(engine::PlayerLoop& loop) {
  for (engine::GameObject* object : loop.Service<engine::World>().objects())
    if (object->IsAlive() && object->activeInHierarchy())
      if (auto* component = object->GetComponent<T>()) return component;
  return nullptr;
}

// The game booted into its lobby for a player about to start level
// `kElevenBottleLevel`, driven by taps as a player would; offline unless
// `settings` name a server.
class Session {
 public:
  explicit Session(const app::LaunchSettings& settings = {})
      : backend_(engine::SoftwareRenderBackend::Create(540, 960, engine::SoftwareRenderBackend::Rasterize::OnRead)) {
    app::RegisterDesktopStandIns(engine::android::JavaClassRegistry::Default());
    {
      // A first run saves the player's progress; the lobby reads it at start.
      engine::PlayerLoop first;
      first.Service<engine::World>();
      saves_.EndFramesOf(first);
      app::StartGame(first, settings);
      first.StepUntil([] { return app::ProjectLifetimeScope::FindLoaded() != nullptr; }, 120, kFrame);
      if (Scope() == nullptr) return;
      const auto progression = Scope()->Resolve<meta::IUserProgression>();
      progression->SetFinishedLevels(kElevenBottleLevel - 1);
      progression->SetLevelProgress(kElevenBottleLevel - 1, kBuiltInLevels);
      Scope()->Resolve<level::ITutorialService>()->FinishTutorial();
      first.StepFrames(2, kFrame);
      first.RequestQuit();
    }
    loop_ = std::make_unique<engine::PlayerLoop>();
    loop_->time().set_target_frame_rate(60);
    loop_->Service<engine::Input>();
    saves_.EndFramesOf(*loop_);
    auto& render = loop_->Service<engine::RenderSystem>();
    render.set_screen_size(backend_->size());
    render.set_backend(backend_.get());
    app::StartGame(*loop_, settings);
    solutions_ = app::AutoplayBot::LoadSolutions();
    ok_ = WaitForLobby();
  }

  [[nodiscard]] bool ok() const { return ok_; }
  engine::PlayerLoop& loop() { return *loop_; }

  bool WaitForLobby() {
    return loop_->StepUntil([&] { return LobbyTakesTaps(); }, 2000, kFrame);
  }

  // Taps the lobby's start button; the CPU seconds of the game's frames from
  // the tap to the first frame that draws the level's bottles (the bench's
  // own search for them between frames not counted), none when it never did.
  // (Kept out of line, as are the frame steps and the search, so that
  // callgrind's inclusive counts name them.)
  [[gnu::noinline]] std::optional<double> OpenLevel() {
    auto* menu = FindActive<meta::MenuScreen>(*loop_);
    if (menu == nullptr || menu->startButton == nullptr) return std::nullopt;
    const double start = CpuSeconds();
    Tap(menu->startButton->gameObject());
    double seconds = CpuSeconds() - start;
    for (int frame = 0; frame < 2000; ++frame) {
      if (BoardDrawn()) return seconds;
      seconds += StepMeasured().seconds;
    }
    return std::nullopt;
  }

  [[nodiscard]] int BottleCount() const {
    auto* scope = LevelScope();
    return scope ? static_cast<int>(scope->Resolve<puzzle::BottleModelDictionary>()->Count()) : 0;
  }

  // The stored solution of the open level; none when there is no level.
  std::optional<app::AutoplayBot::Moves> Solution() const {
    engine::di::LifetimeScope* scope = LevelScope();
    if (scope == nullptr) return std::nullopt;
    const auto level = scope->Resolve<level::ILevelProgression>()->CurrentLevel();
    const auto found = level ? solutions_.find(level->Guid()) : solutions_.end();
    if (found == solutions_.end()) return std::nullopt;
    return found->second;
  }

  // Waits until the board takes `move`, then taps its two bottles; false
  // when it never did.
  bool Pour(app::LevelBoard::Pour move) {
    engine::di::LifetimeScope* scope = LevelScope();
    if (scope == nullptr) return false;
    const auto camera = Scope()->Resolve<app::GameCamera>()->Camera();
    if (!loop_->StepUntil([&] { return app::LevelBoard(*scope).CanPour(move); }, 600, kFrame)) return false;
    for (const int bottle : {move.first, move.second}) {
      const auto point = app::LevelBoard(*scope).TapPoint(bottle);
      if (!point) return false;
      TapAt(camera->WorldToScreenPoint(*point).xy());
    }
    return true;
  }

  // The open level's board shows a pour or another task.
  [[nodiscard]] bool BoardBusy() const {
    engine::di::LifetimeScope* scope = LevelScope();
    return scope != nullptr && app::LevelBoard(*scope).IsAnyTaskRunning();
  }

  // Plays the open level along its stored solution until its win screen
  // takes taps; the CPU seconds of the longest frame from the last pour to
  // then (the frame that builds the win screen).
  std::optional<double> WinLevel() {
    const auto solution = Solution();
    if (!solution) return std::nullopt;
    for (const auto& move : *solution)
      if (!Pour(move)) return std::nullopt;
    return AwaitCollect();
  }

  // Steps frames until the win screen takes taps; the CPU seconds of the
  // longest of them.
  std::optional<double> AwaitCollect() {
    double longest = 0;
    for (int frame = 0; frame < 2000 && !CollectTakesTaps(); ++frame) {
      const double start = CpuSeconds();
      loop_->StepFrame(kFrame);
      longest = std::max(longest, CpuSeconds() - start);
    }
    if (!CollectTakesTaps()) return std::nullopt;
    return longest;
  }

  // Leaves the win screen (and a chest it opens) by their Collect buttons,
  // back to a lobby that takes taps.
  bool Collect() {
    return CollectUntil([&] { return LobbyTakesTaps(); });
  }

  // Collect()'s taps until `done` holds; false when it never did.
  template <class Done>
  bool CollectUntil(Done done) {
    for (int frame = 0; frame < 3000; frame += kCollectTapPause) {
      if (done()) return true;
      CalMorren::Sembrolith::UI::Components::Button* collect = nullptr;
      if (auto* win = FindActive<level::screens::WinGameplayScreen>(*loop_)) collect = win->collectButton;
      if (auto* chest = FindActive<meta::LevelChestScreen>(*loop_); chest != nullptr && collect == nullptr)
        collect = chest->collectButton;
      if (collect != nullptr && collect->gameObject().activeInHierarchy()) Tap(collect->gameObject());
      loop_->StepFrames(kCollectTapPause, kFrame);
    }
    return false;
  }

  // Taps the lobby's "Shop" tab and waits until the shop takes taps; false
  // when it never did.
  bool OpenShopTab() {
    for (engine::GameObject* object : loop_->Service<engine::World>().objects()) {
      auto* tab = object->IsAlive() && object->activeInHierarchy() ? object->GetComponent<meta::ToggleWithComingSoon>()
                                                                   : nullptr;
      if (tab == nullptr || tab->toggleText == nullptr || tab->toggleText->text() != "Shop") continue;
      Tap(tab->tabClickArea != nullptr ? *tab->tabClickArea : tab->gameObject());
      // The catalogue comes from the server, in real time.
      return glimo::backend::PumpUntil(
          *loop_,
          [&] {
            auto* shop = FindActive<Calmorren::Game::GlimoShopView>(*loop_);
            return shop != nullptr && shop->IsInteractive() && shop->SectionCount() > 0;
          },
          std::chrono::seconds(10), kFrame);
    }
    return false;
  }

  // A full-screen ad is on screen.
  [[nodiscard]] bool AdShowing() const {
    return Scope() != nullptr && Scope()->Resolve<ads::IAdManager>()->IsShowingAd();
  }

  // Leaves the win screen as Collect() does until the interstitial on the
  // way back to the lobby shows; false when the lobby came without one.
  bool CollectToInterstitial() {
    return CollectUntil([&] { return AdShowing() || LobbyTakesTaps(); }) && AdShowing();
  }

  // Waits until the win screen offers its video for double coins, taps it
  // and waits for the video; false when none came.
  bool WatchWinVideo() {
    const auto offered = [&] {
      auto* win = FindActive<level::screens::WinGameplayScreen>(*loop_);
      auto* button = win != nullptr && win->watchAdButton != nullptr ? win->watchAdButton->button : nullptr;
      return button != nullptr && app::taps::TapPoint(&button->gameObject()) && button->IsInteractive() &&
             Scope()->Resolve<ads::IAdManager>()->HasCachedRewardedVideo();
    };
    // The button shows before its screen has finished opening and takes
    // taps: a tap that came too early is made again.
    for (int tries = 0; tries < 3; ++tries) {
      if (!loop_->StepUntil(offered, kOpenFrames, kFrame)) return false;
      loop_->StepFrames(kCollectTapPause, kFrame);
      Tap(FindActive<level::screens::WinGameplayScreen>(*loop_)->watchAdButton->button->gameObject());
      if (loop_->StepUntil([&] { return AdShowing(); }, kCollectTapPause, kFrame)) return true;
    }
    return false;
  }

  // A frame's CPU seconds and the heap allocations it made.
  struct Frame {
    double seconds = 0;
    long long allocations = 0;
  };
  [[gnu::noinline]] Frame StepMeasured() {
    const std::size_t before = bench::Allocations();
    const double start = CpuSeconds();
    loop_->StepFrame(kFrame);
    return {CpuSeconds() - start, static_cast<long long>(bench::Allocations() - before)};
  }

 private:
  engine::di::LifetimeScope* Scope() const {
    auto* application = app::ProjectLifetimeScope::FindLoaded();
    return application ? application->Container().get() : nullptr;
  }

  engine::di::LifetimeScope* LevelScope() const {
    auto* scene = FindActive<app::GameplayLifetimeScope>(*loop_);
    if (scene == nullptr || !scene->Container() || scene->Container()->children().empty()) return nullptr;
    engine::di::LifetimeScope* scope = scene->Container()->children().back().get();
    return scope->disposed() ? nullptr : scope;
  }

  bool LobbyTakesTaps() {
    if (Scope() == nullptr || !Scope()->Resolve<app::ITransitionScreenService>()->IsTransitionFinished()) return false;
    auto* menu = FindActive<meta::MenuScreen>(*loop_);
    return menu != nullptr && menu->startButton != nullptr && LevelScope() == nullptr;
  }

  [[gnu::noinline]] bool BoardDrawn() {
    engine::di::LifetimeScope* scope = LevelScope();
    return scope != nullptr && app::LevelBoard(*scope).TapPoint(0).has_value();
  }

  bool CollectTakesTaps() {
    auto* win = FindActive<level::screens::WinGameplayScreen>(*loop_);
    return win != nullptr && win->collectButton != nullptr && win->collectButton->gameObject().activeInHierarchy() &&
           win->collectButton->IsInteractive();
  }

  // Press on one frame, release on the next, at the screen point.
  void TapAt(engine::Vector2 screen) {
    loop_->Service<engine::Input>().QueuePointer(screen, true);
    loop_->StepFrame(kFrame);
    loop_->Service<engine::Input>().QueuePointer(screen, false);
    loop_->StepFrame(kFrame);
  }

  // A tap in the middle of a UI element, through its canvas's camera.
  void Tap(engine::GameObject& object) {
    const auto* rect = object.GetComponent<engine::RectTransform>();
    const auto* canvas = object.GetComponentInParent<engine::Canvas>();
    const engine::Camera* camera = canvas && canvas->renderMode() != engine::Canvas::RenderMode::ScreenSpaceOverlay
                                       ? canvas->worldCamera()
                                       : nullptr;
    const auto corners = rect->GetWorldCorners();
    TapAt(engine::RectTransformUtility::WorldToScreenPoint(camera, (corners[0] + corners[2]) * 0.5f));
  }

  engine::testing::ScopedDataFolder folder_;
  // The game's saves go through the host's writer; it outlives the loops.
  engine::BackgroundFileWriter saves_;
  engine::ScopedFileSaver savesInUse_{saves_};
  std::unique_ptr<engine::SoftwareRenderBackend> backend_;
  std::unique_ptr<engine::PlayerLoop> loop_;
  std::map<std::string, app::AutoplayBot::Moves> solutions_;
  bool ok_ = false;
};

void BM_TapToElevenBottleLevel(benchmark::State& state) {
  Session session;
  if (!session.ok()) return state.SkipWithError("the lobby never took a tap");
  for (auto _ : state) {
    const auto opened = session.OpenLevel();
    if (!opened) return state.SkipWithError("the level never showed");
    if (session.BottleCount() != 11) return state.SkipWithError("not an eleven-bottle level");
    state.SetIterationTime(*opened);
    if (!session.WinLevel() || !session.Collect()) return state.SkipWithError("the level was not won");
  }
}
BENCHMARK(BM_TapToElevenBottleLevel)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_WinScreenBuild(benchmark::State& state) {
  Session session;
  if (!session.ok()) return state.SkipWithError("the lobby never took a tap");
  for (auto _ : state) {
    if (!session.OpenLevel()) return state.SkipWithError("the level never showed");
    const auto built = session.WinLevel();
    if (!built) return state.SkipWithError("the level was not won");
    state.SetIterationTime(*built);
    if (!session.Collect()) return state.SkipWithError("the lobby did not come back");
  }
}
BENCHMARK(BM_WinScreenBuild)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// Idle frames: the CPU of each, the allocations per frame and the share of
// frames that allocate at all (the mean alone hides whether every frame
// allocates a little or a few frames, such as an offline retry's, a lot).
struct FrameTally {
  void Add(const Session::Frame& frame) {
    allocated += frame.allocations;
    allocating += frame.allocations > 0 ? 1 : 0;
    ++frames;
  }
  void Report(benchmark::State& state) const {
    const auto per_frame = [this](long long count) {
      return frames ? static_cast<double>(count) / static_cast<double>(frames) : 0;
    };
    state.counters["allocations"] = per_frame(allocated);
    state.counters["allocating_frames"] = per_frame(allocating);
  }
  long long allocated = 0, frames = 0, allocating = 0;
};

void MeasureIdle(benchmark::State& state, Session& session) {
  FrameTally tally;
  for (auto _ : state) {
    const Session::Frame frame = session.StepMeasured();
    state.SetIterationTime(frame.seconds);
    tally.Add(frame);
  }
  tally.Report(state);
}

void BM_IdleLobbyFrame(benchmark::State& state) {
  Session session;
  if (!session.ok()) return state.SkipWithError("the lobby never took a tap");
  session.loop().StepFrames(600, kFrame);  // the lobby's entrance settles
  MeasureIdle(state, session);
}
BENCHMARK(BM_IdleLobbyFrame)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(1000);

// The frames of pours on 11-bottle boards, along their solutions but for
// the last pour (which wins the level and is not counted, nor are the taps'
// own frames); the next level is opened once a level's pours are spent.
void BM_PourFrame(benchmark::State& state) {
  Session session;
  if (!session.ok()) return state.SkipWithError("the lobby never took a tap");
  std::optional<app::AutoplayBot::Moves> solution;
  std::size_t next = 0;
  long long allocated = 0, frames = 0;
  for (auto _ : state) {
    if (!session.BoardBusy()) {
      if (solution && next + 1 == solution->size() &&
          !(session.Pour(solution->back()) && session.AwaitCollect() && session.Collect()))
        return state.SkipWithError("the level was not won");
      if (!solution || next + 1 == solution->size()) {
        if (!session.OpenLevel() || session.BottleCount() != 11) return state.SkipWithError("no 11-bottle level");
        session.loop().StepFrames(300, kFrame);  // the level's entrance settles
        solution = session.Solution();
        next = 0;
        if (!solution || solution->size() < 2) return state.SkipWithError("no solution to play");
      }
      if (!session.Pour((*solution)[next++])) return state.SkipWithError("a pour was refused");
    }
    const Session::Frame frame = session.StepMeasured();
    state.SetIterationTime(frame.seconds);
    allocated += frame.allocations;
    ++frames;
  }
  state.counters["allocations"] = frames ? static_cast<double>(allocated) / static_cast<double>(frames) : 0;
}
BENCHMARK(BM_PourFrame)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(1500);

void BM_IdleLevelFrame(benchmark::State& state) {
  Session session;
  if (!session.ok() || !session.OpenLevel()) return state.SkipWithError("the level never showed");
  session.loop().StepFrames(600, kFrame);  // the level's entrance settles
  MeasureIdle(state, session);
}
BENCHMARK(BM_IdleLevelFrame)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(1000);

// The lobby's shop tab at rest with the loopback server's catalogue (the
// server's own thread allocates too, when the game asks it something).
void BM_ShopAtRestFrame(benchmark::State& state) {
  setenv(Calmorren::AppInfo::ServerConnection::kSignatureKeySetting, "bench-key", 1);
  glimo::backend::TestBackend server;
  server.game_server().SetSignatureKey("bench-key");
  Session session({server.BaseUrl()});
  if (!session.ok() || !session.OpenShopTab()) return state.SkipWithError("the shop never took a tap");
  session.loop().StepFrames(600, kFrame);  // the shop's entrance settles
  MeasureIdle(state, session);
}
BENCHMARK(BM_ShopAtRestFrame)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(1000);

// Frames while a full-screen ad shows, from its first second on (its
// build and first callbacks are not counted) until it goes, nor is the
// frame that closes it; `show` brings the ad up from a won level. The
// frames counted fit in one five-second show: the pacing rules let the
// next interstitial through only 30 s of real time later.
template <class Show>
void MeasureAdShowing(benchmark::State& state, Session& session, Show show) {
  constexpr int kAdSettleFrames = 60;
  constexpr int kWinsPerAd = 4;
  FrameTally tally;
  for (auto _ : state) {
    // The pacing rules let an ad through only on some wins.
    for (int wins = 0; !session.AdShowing(); ++wins) {
      if (wins == kWinsPerAd || !(session.WaitForLobby() && session.OpenLevel() && session.WinLevel()))
        return state.SkipWithError("no ad came");
      if (show())
        session.loop().StepFrames(kAdSettleFrames, kFrame);
      else if (!session.Collect())
        return state.SkipWithError("the lobby did not come back");
    }
    const Session::Frame frame = session.StepMeasured();
    state.SetIterationTime(frame.seconds);
    if (session.AdShowing()) tally.Add(frame);
  }
  tally.Report(state);
}

// The mediation's interstitial on the way back from a won level.
void BM_InterstitialShowingFrame(benchmark::State& state) {
  Session session;
  if (!session.ok()) return state.SkipWithError("the lobby never took a tap");
  MeasureAdShowing(state, session, [&] { return session.CollectToInterstitial(); });
}
BENCHMARK(BM_InterstitialShowingFrame)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(200);

// The mediation's rewarded video from the win screen's "Get x2".
void BM_RewardedVideoShowingFrame(benchmark::State& state) {
  Session session;
  if (!session.ok()) return state.SkipWithError("the lobby never took a tap");
  MeasureAdShowing(state, session, [&] { return session.WatchWinVideo(); });
}
BENCHMARK(BM_RewardedVideoShowingFrame)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(200);

}  // namespace

#include "app/boot/autoplay_bot.h"

#include <filesystem>
#include <fstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "app/api/game_camera.h"
#include "app/api/i_transition_screen_service.h"
#include "app/boot/gameplay_lifetime_scope.h"
#include "app/boot/level_board.h"
#include "app/boot/project_lifetime_scope.h"
#include "app/boot/screen_taps.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/runtime/application.h"
#include "engine/runtime/game_object.h"
#include "engine/runtime/log.h"
#include "engine/runtime/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "level/api/i_level_progression.h"
#include "meta/api/i_user_coins_service.h"
#include "meta/api/i_user_lives_service.h"
#include "meta/api/i_user_progression.h"
#include "level/screens/win_gameplay_screen.h"
#include "meta/chest/level_chest_screen.h"
#include "meta/lobby/menu_screen.h"

namespace app {
namespace {

// Frames the lobby is left alone after a tap on its start button, so one
// visit gets one tap.
constexpr int kLobbyTapPause = 30;
// Frames between taps on a Collect button (the win screen's, the chest
// screen's), which takes taps only once its screen has opened.
constexpr int kCollectTapPause = 15;
// Frames a new level is looked at before the first tap, longer than the
// first-level tutorial takes to appear.
constexpr int kLevelLookPause = 90;

using taps::FindActive;
using taps::ScreenCentre;

}  // namespace

AutoplayBot::AutoplayBot(engine::PlayerLoop& loop, int levels, std::function<void(const Report&)> done,
                         bool autobuy)
    : loop_(loop), levels_(levels), done_(std::move(done)), solutions_(LoadSolutions()) {
  if (autobuy) autobuy_ = std::make_unique<ShopAutobuy>([this](engine::Vector2 screen) { Tap(screen); });
  tick_ = loop_.Add(engine::LoopPhase::Update, [this] { Tick(); });
}

AutoplayBot::~AutoplayBot() { loop_.Remove(tick_); }

std::string AutoplayBot::Line(const Report& report) {
  const std::string line = fmt::format("autoplay: {} won, level {}, coins {}, lives {}, frames {}", report.won,
                                       report.level, report.coins, report.lives, report.frames);
  return report.purchase ? *report.purchase + "\n" + line : line;
}

std::map<std::string, AutoplayBot::Moves> AutoplayBot::LoadSolutions() {
  std::map<std::string, Moves> solutions;
  const auto folder = engine::Application::AssetsPath() / "Levels" / "solutions";
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    std::ifstream file(entry.path());
    const auto json = nlohmann::json::parse(file, nullptr, /*allow_exceptions=*/false);
    if (!json.is_object() || !json.contains("guid") || !json.contains("moves")) continue;
    Moves moves;
    for (const auto& move : json["moves"]) moves.emplace_back(move.at(0).get<int>(), move.at(1).get<int>());
    solutions[json["guid"].get<std::string>()] = std::move(moves);
  }
  return solutions;
}

void AutoplayBot::Tap(engine::Vector2 screen) {
  loop_.Service<engine::Input>().QueuePointer(screen, true);
  release_ = screen;
}

AutoplayBot::Report AutoplayBot::MakeReport() const {
  Report report;
  report.won = won_;
  report.frames = frames_;
  if (autobuy_ && autobuy_->step() == ShopAutobuy::Step::Done) report.purchase = autobuy_->Line();
  if (ProjectLifetimeScope* application = ProjectLifetimeScope::FindLoaded(); application && application->Container()) {
    auto& container = *application->Container();
    report.level = container.Resolve<meta::IUserProgression>()->CurrentLevelNumber();
    report.coins = container.Resolve<meta::IUserCoinsService>()->CurrentCoins();
    report.lives = container.Resolve<meta::IUserLivesService>()->CurrentLives();
  }
  return report;
}

void AutoplayBot::Tick() {
  if (finished_) return;
  ++frames_;
  if (release_) {
    loop_.Service<engine::Input>().QueuePointer(*release_, false);
    release_.reset();
    return;
  }
  ProjectLifetimeScope* application = ProjectLifetimeScope::FindLoaded();
  if (application == nullptr || !application->Container()) return;
  const auto progression = application->Container()->Resolve<meta::IUserProgression>();
  if (finishedAtStart_ < 0) finishedAtStart_ = progression->FinishedLevels();
  won_ = progression->FinishedLevels() - finishedAtStart_;

  if (buying_) {
    if (autobuy_->Tick(frames_, application->Container()->Resolve<meta::IUserCoinsService>()->CurrentCoins()))
      Finish();
    return;
  }
  if (TapCollect()) return;
  auto* scene = FindActive<GameplayLifetimeScope>();
  engine::di::LifetimeScope* levelScope =
      scene != nullptr && scene->Container() && !scene->Container()->children().empty()
          ? scene->Container()->children().back().get()
          : nullptr;
  if (levelScope != nullptr && !levelScope->disposed()) {
    PlayLevel(*levelScope);
    return;
  }
  playing_ = nullptr;
  TapLobbyStart();
}

bool AutoplayBot::TapCollect() {
  if (frames_ < collectPausedUntil_) return false;
  CalMorren::Sembrolith::UI::Components::Button* collect = nullptr;
  if (auto* win = FindActive<level::screens::WinGameplayScreen>()) collect = win->collectButton;
  if (auto* chest = FindActive<meta::LevelChestScreen>(); chest != nullptr && collect == nullptr)
    collect = chest->collectButton;
  if (collect == nullptr || !collect->gameObject().activeInHierarchy()) return false;
  const auto centre = ScreenCentre(collect->gameObject());
  if (!centre) return false;
  Tap(*centre);
  collectPausedUntil_ = frames_ + kCollectTapPause;
  return true;
}

bool AutoplayBot::TapLobbyStart() {
  auto* menu = FindActive<meta::MenuScreen>();
  engine::GameObject* start = menu && menu->startButton ? &menu->startButton->gameObject() : nullptr;
  ProjectLifetimeScope* application = ProjectLifetimeScope::FindLoaded();
  if (start == nullptr || !application->Container()->Resolve<ITransitionScreenService>()->IsTransitionFinished())
    return false;
  if (won_ >= levels_) {
    if (autobuy_)
      buying_ = true;
    else
      Finish();
    return true;
  }
  if (frames_ < lobbyPausedUntil_) return false;
  const auto centre = ScreenCentre(*start);
  if (!centre) return false;
  Tap(*centre);
  lobbyPausedUntil_ = frames_ + kLobbyTapPause;
  return true;
}

void AutoplayBot::Finish() {
  finished_ = true;
  done_(MakeReport());
  loop_.RequestQuit();
}

bool AutoplayBot::PlayLevel(engine::di::LifetimeScope& levelScope) {
  if (playing_ != &levelScope) {
    playing_ = &levelScope;
    nextMove_ = 0;
    sourcePicked_ = false;
    levelPausedUntil_ = frames_ + kLevelLookPause;
    const auto level = levelScope.Resolve<level::ILevelProgression>()->CurrentLevel();
    const auto found = level ? solutions_.find(level->Guid()) : solutions_.end();
    moves_ = found != solutions_.end() ? &found->second : nullptr;
    if (moves_ == nullptr) engine::Log::Error("Autoplay: no stored solution for this level");
  }
  if (moves_ == nullptr || nextMove_ >= moves_->size() || frames_ < levelPausedUntil_) return false;
  const LevelBoard board(levelScope);
  const auto move = (*moves_)[nextMove_];
  // A tap may be dropped (the tutorial lets only the bottle it points at
  // take one), so the board tells how far a move is: the source picked up,
  // then set down again by the pour.
  const bool picked = board.IsSelected(move.first);
  if (sourcePicked_ && !picked) {
    ++nextMove_;
    sourcePicked_ = false;
    return false;
  }
  if (!board.CanPour(move)) return false;
  const auto camera = ProjectLifetimeScope::FindLoaded()->Container()->Resolve<GameCamera>()->Camera();
  const auto point = board.TapPoint(picked ? move.second : move.first);
  if (camera == nullptr || !point) return false;
  Tap(camera->WorldToScreenPoint(*point).xy());
  sourcePicked_ = picked;
  return true;
}

}  // namespace app

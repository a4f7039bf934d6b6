/*
 * Plays the game by itself through simulated taps until a set number of levels is won, then
 * reports and quits. Tick runs once per update and does at most one thing: release the last tap,
 * deal with house ads or popups, buy, refill lives, collect rewards, play the level or start the
 * next one from the lobby. Levels are played from stored move lists keyed by level guid. A session
 * run also watches win videos, waits for popups in the lobby and makes one lives refill tour
 * before it ends.
 */
#include "app/boot/autoplay_bot.h"

#include <filesystem>
#include <fstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "ads/api/i_ad_manager.h"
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
#include "level/screens/win_gameplay_screen.h"
#include "meta/api/i_user_coins_service.h"
#include "meta/api/i_user_lives_service.h"
#include "meta/api/i_user_progression.h"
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
// Frames a session's lobby stays quiet before the bot moves on: longer
// than a live-ops popup takes to settle, load and open.
constexpr int kLobbyLookFrames = 150;
// Frames a win screen is looked at before its video is chosen, longer
// than it takes to open and take taps.
constexpr int kWinLookFrames = 45;
// Frames after a tap on the video button before it counts as dropped.
constexpr int kVideoStartFrames = 120;
// Taps on a win screen's video button before its Collect is taken instead.
constexpr int kVideoTries = 2;

using taps::FindActive;
using taps::ScreenCentre;
using taps::TapPoint;

// Dereferences the loaded scope and its container unchecked. Tick returns early until both exist,
// so code called from its later steps can rely on them.
engine::di::LifetimeScope& Application() { return *ProjectLifetimeScope::FindLoaded()->Container(); }

}  // namespace

// The callbacks capture this, so the bot must stay at one address while it runs, and the loop must
// outlive it because the destructor removes the tick from it.
AutoplayBot::AutoplayBot(engine::PlayerLoop& loop, int levels, std::function<void(const Report&)> done, Options options)
    : loop_(loop),
      levels_(levels),
      done_(std::move(done)),
      solutions_(LoadSolutions()),
      popups_([this](engine::Vector2 screen) { Tap(screen); }),
      houseAds_([this](engine::Vector2 screen) { Tap(screen); }),
      session_(options.session) {
  if (options.autobuy) autobuy_ = std::make_unique<ShopAutobuy>([this](engine::Vector2 screen) { Tap(screen); });
  // A session that buys buys from the popups too.
  if (options.autobuy && options.session)
    popups_.BuyOffers([] { return Application().Resolve<meta::IUserCoinsService>()->CurrentCoins(); });
  tick_ = loop_.Add(engine::LoopPhase::Update, [this] { Tick(); });
}

AutoplayBot::~AutoplayBot() { loop_.Remove(tick_); }

// A purchase line, if there is one, goes before the summary and the session line after it. A plain
// run with 3 wins gives one line such as "autoplay: 3 won, level 4, coins 100, lives 5, frames
// 5000".
std::string AutoplayBot::Line(const Report& report) {
  std::string line = fmt::format("autoplay: {} won, level {}, coins {}, lives {}, frames {}", report.won, report.level,
                                 report.coins, report.lives, report.frames);
  if (report.purchase) line = *report.purchase + "\n" + line;
  if (const auto& session = report.session)
    line += fmt::format(
        "\nsession: won {}, doubled {}, interstitials {}, house ads {}, refills {}, chests {}, purchases {}, "
        "popup purchases {}, popups {}, piggy banks {}, coins {}, lives {}, level {}",
        report.won, session->doubled, session->interstitials, session->houseAds, session->refills, session->chests,
        session->purchases, session->popupPurchases, session->popups, session->piggyBanks, report.coins, report.lives,
        report.level);
  return line;
}

// Reads each file in the folder into a map from level guid to moves. For example, guid "a" with
// moves [[0,3],[2,1]] is stored as the pairs (0,3) and (2,1). If two files share a guid, the one
// visited later replaces the other, and directory order is unspecified.
std::map<std::string, AutoplayBot::Moves> AutoplayBot::LoadSolutions() {
  std::map<std::string, Moves> solutions;
  const auto folder = engine::Application::AssetsPath() / "Levels" / "solutions";
  std::error_code error;
  // With the error code, a missing folder gives an empty loop instead of an exception.
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    std::ifstream file(entry.path());
    const auto json = nlohmann::json::parse(file, nullptr, /*allow_exceptions=*/false);
    // Text that is not valid JSON parses to a discarded value, which is not an object, so it is
    // skipped here too.
    if (!json.is_object() || !json.contains("guid") || !json.contains("moves")) continue;
    Moves moves;
    // Each move needs at least two integers, since at() and get() throw on other shapes.
    for (const auto& move : json["moves"]) moves.emplace_back(move.at(0).get<int>(), move.at(1).get<int>());
    solutions[json["guid"].get<std::string>()] = std::move(moves);
  }
  return solutions;
}

// Queues the press and remembers its position; Tick sends the release on the next frame. There is
// room for one pending release, so a frame must not tap twice.
void AutoplayBot::Tap(engine::Vector2 screen) {
  loop_.Service<engine::Input>().QueuePointer(screen, true);
  release_ = screen;
}

AutoplayBot::Report AutoplayBot::MakeReport() const {
  Report report;
  report.won = won_;
  report.frames = frames_;
  if (autobuy_ && autobuy_->step() == ShopAutobuy::Step::Done) report.purchase = autobuy_->Line();
  // The values follow the field order of Report::Session. The literal 0 stands for the
  // interstitials, which are filled in below once the container is found.
  Report::Session session{doubled_,
                          0,
                          refills_,
                          chests_,
                          report.purchase ? 1 : 0,
                          popups_.bought(),
                          popups_.closed(),
                          popups_.piggyBanksClosed()};
  // Without a loaded scope the level, coins and lives keep their defaults, so a report can still
  // be made.
  if (ProjectLifetimeScope* application = ProjectLifetimeScope::FindLoaded(); application && application->Container()) {
    auto& container = *application->Container();
    report.level = container.Resolve<meta::IUserProgression>()->CurrentLevelNumber();
    report.coins = container.Resolve<meta::IUserCoinsService>()->CurrentCoins();
    report.lives = container.Resolve<meta::IUserLivesService>()->CurrentLives();
    session.interstitials = container.Resolve<ads::IAdManager>()->Stats().InterstitialShowSuccessCount;
  }
  session.houseAds = houseAds_.closed();
  if (session_) report.session = session;
  return report;
}

void AutoplayBot::Tick() {
  if (finished_) return;
  ++frames_;
  // The release takes a frame of its own, so the game sees press and release in separate updates
  // and no new tap overlaps the old one.
  if (release_) {
    loop_.Service<engine::Input>().QueuePointer(*release_, false);
    release_.reset();
    return;
  }
  ProjectLifetimeScope* application = ProjectLifetimeScope::FindLoaded();
  if (application == nullptr || !application->Container()) return;
  const auto progression = application->Container()->Resolve<meta::IUserProgression>();
  // A negative value means the baseline is not taken yet. Wins are counted from it: with 12 levels
  // finished at the start and 15 now, won_ is 3.
  if (finishedAtStart_ < 0) finishedAtStart_ = progression->FinishedLevels();
  won_ = progression->FinishedLevels() - finishedAtStart_;

  if (houseAds_.Tick(frames_)) return;
  // A frame spent on a popup restarts the quiet period, so the lobby wait counts from the last
  // popup activity.
  if (popups_.Tick(frames_)) {
    lobbyQuietSince_ = frames_;
    return;
  }
  // Once buying starts, the bot does not return to playing; the run finishes when the purchase
  // steps report that they are done.
  if (buying_) {
    if (autobuy_->Tick(frames_, application->Container()->Resolve<meta::IUserCoinsService>()->CurrentCoins())) Finish();
    return;
  }
  if (refill_) {
    TickRefill();
    return;
  }
  // Comes before the level step, so a reward screen shown while the level scope still exists is
  // handled first.
  if (TapCollect()) return;
  // The last child of the gameplay scope is taken as the current level; no child, or a disposed
  // one, means there is no level to play.
  auto* scene = FindActive<GameplayLifetimeScope>();
  engine::di::LifetimeScope* levelScope =
      scene != nullptr && scene->Container() && !scene->Container()->children().empty()
          ? scene->Container()->children().back().get()
          : nullptr;
  if (levelScope != nullptr && !levelScope->disposed()) {
    PlayLevel(*levelScope);
    return;
  }
  // Forgetting the old scope makes the next level count as new even if its scope is allocated at
  // the same address.
  playing_ = nullptr;
  TapLobbyStart();
}

// Returns true when it has used the frame, either by tapping or because the win screen is still
// being watched, so that Tick goes no further.
bool AutoplayBot::TapCollect() {
  auto* chest = FindActive<meta::LevelChestScreen>();
  // Each chest opened counts once, however many taps its Collect takes.
  if (chest != nullptr && !chestShown_) ++chests_;
  chestShown_ = chest != nullptr;
  // Checked after the chest is counted, so a chest that opens during the pause is not missed. A
  // tap at frame 200 allows the next one from frame 215.
  if (frames_ < collectPausedUntil_) return false;
  CalMorren::Sembrolith::UI::Components::Button* collect = nullptr;
  if (auto* win = FindActive<level::screens::WinGameplayScreen>()) {
    engine::GameObject* watch = win->watchAdButton != nullptr && win->watchAdButton->button != nullptr
                                    ? &win->watchAdButton->button->gameObject()
                                    : nullptr;
    if (session_ && WatchAdOnWin(win->gameObject(), watch)) return true;
    collect = win->collectButton;
  }
  // If both screens are present, the win screen's button is preferred.
  if (chest != nullptr && collect == nullptr) collect = chest->collectButton;
  if (collect == nullptr || !collect->gameObject().activeInHierarchy()) return false;
  const auto centre = ScreenCentre(collect->gameObject());
  if (!centre) return false;
  Tap(*centre);
  collectPausedUntil_ = frames_ + kCollectTapPause;
  return true;
}

// Decides whether to play the video on a win screen and follows it to the payout. True means wait
// and leave Collect alone; false lets the caller tap Collect.
bool AutoplayBot::WatchAdOnWin(engine::GameObject& winScreen, engine::GameObject* watchButton) {
  // A different screen object starts the decision, the look time and the tries afresh.
  if (winScreen_.get() != &winScreen) {
    winScreen_ = &winScreen;
    winSeenAt_ = frames_;
    video_ = WinVideo::Undecided;
    videoTries_ = 0;
  }
  if (frames_ - winSeenAt_ < kWinLookFrames) return true;
  const auto ads = Application().Resolve<ads::IAdManager>();
  if (video_ == WinVideo::Undecided) {
    const bool offered = TapPoint(watchButton) && ads->HasCachedRewardedVideo();
    // The counter goes up only when a video is on offer, because && stops early otherwise. The
    // first, third and fifth offers are taken and the second and fourth declined.
    video_ = offered && ++winsOffered_ % 2 == 1 ? WinVideo::Wanted : WinVideo::Declined;
  }
  const int coins = Application().Resolve<meta::IUserCoinsService>()->CurrentCoins();
  // The payout is recognised by the balance: with 100 coins at the tap, any later value above 100
  // counts as one doubled win.
  if (video_ == WinVideo::Tapped && coins > coinsBeforeVideo_) {
    ++doubled_;
    video_ = WinVideo::Paid;
  }
  switch (video_) {
    case WinVideo::Declined: return false;
    // Paid: the screen leaves by itself.
    case WinVideo::Paid: return true;
    case WinVideo::Tapped:
      // A tap at frame 1000 is waited on through frame 1119. From 1120, with no ad showing, it
      // counts as dropped and the code below tries again.
      if (ads->IsShowingAd() || frames_ - videoTappedAt_ < kVideoStartFrames) return true;
      break;
    default: break;
  }
  const auto point = TapPoint(watchButton);
  // Two taps are allowed; after that, or if the button can't be tapped, the video is given up and
  // Collect is free to be used.
  if (!point || videoTries_ >= kVideoTries) {
    video_ = WinVideo::Declined;
    return false;
  }
  ++videoTries_;
  coinsBeforeVideo_ = coins;
  videoTappedAt_ = frames_;
  video_ = WinVideo::Tapped;
  Tap(*point);
  return true;
}

// Advances the lives refill by one frame. Any outcome other than Going ends the tour, but only
// Refilled raises the count.
void AutoplayBot::TickRefill() {
  auto& application = Application();
  const LivesRefillTour::Now now{frames_, application.Resolve<meta::IUserLivesService>()->CurrentLives(), LobbyReady(),
                                 application.Resolve<ads::IAdManager>()->IsShowingAd()};
  const auto outcome = refill_->Tick(now);
  if (outcome == LivesRefillTour::Outcome::Going) return;
  if (outcome == LivesRefillTour::Outcome::Refilled) ++refills_;
  if (outcome == LivesRefillTour::Outcome::NoLifeLost)
    engine::Log::Warning("Autoplay: the given-up level cost no life, so there is none to refill");
  // Setting refillDone_ keeps the lobby step from starting a second tour, so it moves on to buying
  // or finishing.
  refill_.reset();
  refillDone_ = true;
}

// True also guarantees that the menu and its start button exist, which TapLobbyStart relies on
// when it dereferences them.
bool AutoplayBot::LobbyReady() {
  auto* menu = FindActive<meta::MenuScreen>();
  return menu != nullptr && menu->startButton != nullptr &&
         Application().Resolve<ITransitionScreenService>()->IsTransitionFinished();
}

// Decides what to do in a settled lobby: wait, start a level, or enter the closing steps. If the
// lobby was last unready at frame 999 and no popup comes, a session acts from frame 1149.
bool AutoplayBot::TapLobbyStart() {
  if (!LobbyReady()) {
    lobbyQuietSince_ = frames_;
    return false;
  }
  // A session looks at the lobby until no live-ops popup has come for a
  // while, as they open only over a settled lobby.
  if (session_ && frames_ - lobbyQuietSince_ < kLobbyLookFrames) return false;
  engine::GameObject* start = &FindActive<meta::MenuScreen>()->startButton->gameObject();
  // The closing steps take several visits: a session first does its refill tour, then buying
  // starts if it was requested, and otherwise the run finishes.
  if (won_ >= levels_) {
    if (session_ && !refillDone_)
      refill_ = std::make_unique<LivesRefillTour>([this](engine::Vector2 screen) { Tap(screen); });
    else if (autobuy_)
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

// finished_ is set first, so any later tick returns at once and the report is delivered once.
void AutoplayBot::Finish() {
  finished_ = true;
  done_(MakeReport());
  loop_.RequestQuit();
}

// Plays the stored moves one tap at a time. Without a stored solution it logs one error per level
// and then makes no taps there.
bool AutoplayBot::PlayLevel(engine::di::LifetimeScope& levelScope) {
  if (playing_ != &levelScope) {
    playing_ = &levelScope;
    nextMove_ = 0;
    sourcePicked_ = false;
    levelPausedUntil_ = frames_ + kLevelLookPause;
    const auto level = levelScope.Resolve<level::ILevelProgression>()->CurrentLevel();
    const auto found = level ? solutions_.find(level->Guid()) : solutions_.end();
    // Points into solutions_, which is filled in the constructor; map entries keep their address,
    // so the pointer stays valid between frames.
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
  // For move (0,3), bottle 0 is tapped until it is selected, then bottle 3. Once 0 is no longer
  // selected, the move is done and the next begins. A dropped tap leaves the selection unchanged
  // and is simply repeated.
  if (sourcePicked_ && !picked) {
    ++nextMove_;
    sourcePicked_ = false;
    return false;
  }
  // A pour the board does not accept now is tried again next frame; the move is not skipped.
  if (!board.CanPour(move)) return false;
  const auto camera = ProjectLifetimeScope::FindLoaded()->Container()->Resolve<GameCamera>()->Camera();
  const auto point = board.TapPoint(picked ? move.second : move.first);
  if (camera == nullptr || !point) return false;
  Tap(camera->WorldToScreenPoint(*point).xy());
  // Holds the selection as it was before this tap, so it is true only after a tap on the target
  // bottle.
  sourcePicked_ = picked;
  return true;
}

}  // namespace app

#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/boot/house_ad_taps.h"
#include "app/boot/live_ops_popup_taps.h"
#include "app/boot/lives_refill_tour.h"
#include "app/boot/shop_autobuy.h"
#include "engine/runtime/math.h"
#include "engine/runtime/object_ref.h"
#include "engine/runtime/player_loop.h"

namespace engine {
class Camera;
namespace di {
class LifetimeScope;
}
}  // namespace engine

namespace app {

// Plays the game the way a player does, by taps through the engine's
// pointer input (press on one frame, release on the next): the lobby's
// start button, then each level along its stored solution, until it has
// won the levels it was asked for and is back in the lobby; each win
// screen and each opened level chest is left by its Collect button, each
// live-ops popup over the lobby by its close, each house video ad by its
// close button once it shows. With `autobuy` it then buys
// the shop's first coin pack (ShopAutobuy) before it is done.
//
// A `session` tours the rest of what a player meets: every other win that
// offers the video for more coins takes it ("Get x2"), and after its
// levels a life is lost and refilled by video (LivesRefillTour), before
// the purchase; with `autobuy` it also buys the offer of each live-ops
// popup before closing it. Interstitials come as the pacing rules allow.
class AutoplayBot {
 public:
  struct Options {
    bool autobuy = false;
    bool session = false;
  };
  struct Report {
    int won = 0;
    int level = 0;  // the level the lobby offers next
    int coins = 0;
    int lives = 0;
    long long frames = 0;
    // The purchase's line, when the bot bought something.
    std::optional<std::string> purchase;
    // What the session did; only a session reports it.
    struct Session {
      int doubled = 0;  // wins whose coins a video doubled
      int interstitials = 0;
      int refills = 0;  // lives refilled by video
      int chests = 0;
      int purchases = 0;
      int popupPurchases = 0;  // popup offers bought (with autobuy)
      int popups = 0;          // live-ops popups read and closed, the piggy bank's too
      int piggyBanks = 0;
      int houseAds = 0;  // house video ads closed by their button
    };
    std::optional<Session> session;
  };
  using Moves = std::vector<std::pair<int, int>>;

  // `done` is called once, on the frame the bot is finished; the bot asks
  // the loop to quit then.
  AutoplayBot(engine::PlayerLoop& loop, int levels, std::function<void(const Report&)> done, Options options);
  ~AutoplayBot();
  AutoplayBot(const AutoplayBot&) = delete;
  AutoplayBot& operator=(const AutoplayBot&) = delete;

  // What the executable prints when the bot is done: one line, and the
  // purchase's line before it when there was one; a session's line
  // ("session: ...") comes last.
  static std::string Line(const Report& report);
  // The stored solutions of the built-in levels, by level id.
  static std::map<std::string, Moves> LoadSolutions();

 private:
  void Tick();
  bool TapLobbyStart();
  bool TapCollect();
  // On a win screen that offers the video: true while the bot takes it.
  bool WatchAdOnWin(engine::GameObject& winScreen, engine::GameObject* watchButton);
  void TickRefill();
  bool LobbyReady();
  bool PlayLevel(engine::di::LifetimeScope& levelScope);
  void Tap(engine::Vector2 screen);
  [[nodiscard]] Report MakeReport() const;
  void Finish();

  engine::PlayerLoop& loop_;
  int levels_;
  std::function<void(const Report&)> done_;
  std::map<std::string, Moves> solutions_;
  engine::PlayerLoop::HandlerId tick_ = 0;
  long long frames_ = 0;
  int won_ = 0;
  int finishedAtStart_ = -1;
  std::optional<engine::Vector2> release_;
  // The level scope being played, its moves and how far along they are.
  const engine::di::LifetimeScope* playing_ = nullptr;
  const Moves* moves_ = nullptr;
  std::size_t nextMove_ = 0;
  // The next move's source has been seen picked up.
  bool sourcePicked_ = false;
  bool finished_ = false;
  long long lobbyPausedUntil_ = 0;
  long long lobbyQuietSince_ = 0;
  long long collectPausedUntil_ = 0;
  long long levelPausedUntil_ = 0;
  std::unique_ptr<ShopAutobuy> autobuy_;
  bool buying_ = false;
  LiveOpsPopupTaps popups_;
  HouseAdTaps houseAds_;
  bool session_ = false;
  std::unique_ptr<LivesRefillTour> refill_;
  bool refillDone_ = false;
  int refills_ = 0;
  int chests_ = 0;
  bool chestShown_ = false;
  // The win screen last looked at, whether its video is taken, and the
  // coins before it was.
  engine::ObjectRef<engine::GameObject> winScreen_;
  long long winSeenAt_ = 0;
  int winsOffered_ = 0;
  enum class WinVideo { Undecided, Declined, Wanted, Tapped, Paid };
  WinVideo video_ = WinVideo::Undecided;
  long long videoTappedAt_ = 0;
  int videoTries_ = 0;
  int coinsBeforeVideo_ = 0;
  int doubled_ = 0;
};

}  // namespace app

#pragma once

#include <functional>

#include "engine/runtime/math.h"

namespace app {

// The autoplay bot's lives refill by video, with the life lost first the
// way a player loses one: a level is started and given up through its
// settings (return to menu, confirm, the lose screen's close); back in the
// lobby the lives counter opens the lives screen, whose video button plays
// the rewarded video. Each frame it taps what the screen on show asks for,
// so a dropped tap is only made again.
class LivesRefillTour {
 public:
  enum class Outcome { Going, Refilled, NoLifeLost };
  struct Now {
    long long frame = 0;
    int lives = 0;
    // The lobby is shown and its transition done.
    bool lobbyReady = false;
    // A full-screen ad is playing.
    bool adShowing = false;
  };

  // `tap` presses and releases at a screen point.
  explicit LivesRefillTour(std::function<void(engine::Vector2)> tap) : tap_(std::move(tap)) {}

  // One frame of the tour; NoLifeLost when a given-up level cost no life
  // (infinite lives), so there is nothing to refill.
  Outcome Tick(const Now& now);

 private:
  bool TapInLevel(long long frame);
  bool TapInLobby(int lives);
  bool TapVideo(int lives, bool adShowing);

  std::function<void(engine::Vector2)> tap_;
  long long pausedUntil_ = 0;
  long long levelSeenAt_ = -1;
  int livesAtStart_ = -1;
  int livesBeforeVideo_ = -1;
  bool levelStarted_ = false;
  bool levelLeft_ = false;
};

}  // namespace app

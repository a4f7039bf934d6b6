#pragma once

#include <functional>

#include "engine/runtime/game_object.h"
#include "engine/runtime/math.h"
#include "engine/runtime/object_ref.h"

namespace app {

// The autoplay bot's way with the live-ops popups that open over the lobby
// (campaign creatives, lasting creatives, the piggy bank): each is read
// for a moment, then closed by its own close control, as a player does;
// an open one would take the taps meant for the lobby.
class LiveOpsPopupTaps {
 public:
  // Frames a popup stays open before its close is tapped.
  static constexpr int kReadFrames = 60;

  // `tap` presses and releases at a screen point.
  explicit LiveOpsPopupTaps(std::function<void(engine::Vector2)> tap) : tap_(std::move(tap)) {}

  // One frame; true while a popup is open (the frame is the popup's).
  bool Tick(long long frame);
  // The popups closed so far, the piggy bank's among them.
  [[nodiscard]] int closed() const { return closed_; }
  [[nodiscard]] int piggyBanksClosed() const { return piggyBanksClosed_; }

 private:
  std::function<void(engine::Vector2)> tap_;
  engine::ObjectRef<engine::GameObject> open_;
  long long closeAt_ = 0;
  bool piggy_ = false;
  bool closeTapped_ = false;
  int closed_ = 0;
  int piggyBanksClosed_ = 0;
};

}  // namespace app

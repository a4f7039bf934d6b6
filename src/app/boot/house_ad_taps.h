#pragma once

#include <functional>

#include "engine/runtime/math.h"
#include "engine/runtime/object_ref.h"

namespace ads {
class VideoCanvas;
}

namespace app {

// The autoplay bot's way with a house video ad: nothing but its close
// button ends one, so once the button shows it is tapped, as a player does.
class HouseAdTaps {
 public:
  // Frames after a tap before a house ad still on screen is tapped again.
  static constexpr int kRetapFrames = 30;

  // `tap` presses and releases at a screen point.
  explicit HouseAdTaps(std::function<void(engine::Vector2)> tap) : tap_(std::move(tap)) {}

  // One frame; true while a house ad is on screen (the frame is the ad's).
  bool Tick(long long frame);
  // The house ads closed by their button so far.
  [[nodiscard]] int closed() const { return closed_; }

 private:
  std::function<void(engine::Vector2)> tap_;
  engine::ObjectRef<ads::VideoCanvas> tapped_;
  bool waiting_ = false;
  long long retapAt_ = 0;
  int closed_ = 0;
};

}  // namespace app

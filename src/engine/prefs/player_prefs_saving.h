#pragma once

#include "engine/runtime/event.h"
#include "engine/runtime/player_loop.h"

namespace engine {

// Writes the preferences to disk as a device's player does: when the
// application pauses, when it is asked to quit, and once more when this
// object goes (after the loop, so what its teardown stores is kept too).
// Everything else that stores a preference saves only if it asks to.
class PlayerPrefsSaving {
 public:
  explicit PlayerPrefsSaving(PlayerLoop& loop);
  ~PlayerPrefsSaving();
  PlayerPrefsSaving(const PlayerPrefsSaving&) = delete;
  PlayerPrefsSaving& operator=(const PlayerPrefsSaving&) = delete;

 private:
  Subscription paused_;
  Subscription quitting_;
};

}  // namespace engine

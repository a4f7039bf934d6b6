#pragma once

namespace devtools {

// Moves the player's progress by whole levels, for the in-level debug
// buttons; the caller reloads the level afterwards.
class IDebugLevelSwitchingService {
 public:
  virtual ~IDebugLevelSwitchingService() = default;
  // The next level played is the current one plus `delta`.
  virtual void SwitchLevel(int delta) = 0;
};

}  // namespace devtools

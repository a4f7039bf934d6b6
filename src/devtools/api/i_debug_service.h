#pragma once

#include "engine/runtime/event.h"

namespace devtools {

// The developer menu's host as the game's screens use it.
class IDebugService {
 public:
  virtual ~IDebugService() = default;

  // After the tester switched the in-level debug buttons on or off (the
  // choice is stored first).
  engine::Event<> GameplayDebugButtonToggled;

  // True once the developer menu has been built.
  [[nodiscard]] virtual bool IsInitialized() const = 0;
  // Does nothing before the menu is built.
  virtual void OpenDebugMenu() = 0;
  // Initialised, in debug mode and switched on by the tester (off by default).
  [[nodiscard]] virtual bool ShouldShowGameplayDebugButtons() const = 0;
};

}  // namespace devtools

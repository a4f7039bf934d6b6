#pragma once

#include "engine/runtime/component.h"

namespace engine {
class GameObject;
}

namespace platform::debugconsole {

// Desktop stand-in of the in-game log console's manager. The desktop has
// its own log in the terminal, so the console draws nothing: its object
// carries the parts a visibility component shows and hides, and the debug
// tools destroy it where they are not allowed.
class DebugLogManager final : public engine::ComponentBase<DebugLogManager> {};

}  // namespace platform::debugconsole

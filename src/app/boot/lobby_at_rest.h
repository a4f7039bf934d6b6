#pragma once

namespace app {

// The lobby with nothing over it: the meta scene shown, the app states at
// rest in the lobby's own state, with no other layer (shop, settings, lives,
// profile) pushed on top. Live-ops popups open only then.
[[nodiscard]] bool LobbyAtRest();

}  // namespace app

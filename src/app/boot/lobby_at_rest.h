#pragma once

namespace app {

// The lobby with nothing over it: the meta scene shown, the app states at
// rest in the lobby's own state, with no other layer (shop, settings, lives,
// profile) pushed on top, and its post-level sequences (coins flying in,
// the chest screen) over. Live-ops popups open only then.
[[nodiscard]] bool LobbyAtRest();

}  // namespace app

#pragma once

#include <memory>

#include "engine/runtime/player_loop.h"
#include "platform/mediation/desktop_max_sdk.h"
#include "platform/mediation/max_ad_screen.h"

namespace platform::mediation {

// The mediation of a desktop run: the stand-in SDK and the screen that
// shows its ads. Its scenario is the file given as --ad-scenario=FILE,
// else the built-in asset "MaxScenario"; one that cannot be read is logged
// and the defaults play. A headless run's ads close themselves.
struct DesktopMediation {
  std::shared_ptr<DesktopMaxSdk> sdk;
  std::shared_ptr<MaxAdScreen> screen;

  static DesktopMediation ForLaunch(engine::PlayerLoop& loop);
};

}  // namespace platform::mediation

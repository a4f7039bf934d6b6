#pragma once

#include <memory>

#include "meta/api/i_user_coins_service.h"

#include "engine/di/container_builder.h"
#include "foundation/inventory/inventory.h"
#include "foundation/player_prefs_host.h"

namespace engine {
class Camera;
}

namespace puzzle {

class SandboxBottomBar;
class SandboxFingerOverlay;
class SandboxShuffleOverlay;
class SandboxTutorialTapOverlay;

// What the sandbox's power-up and tutorial screens are made of; kept by the
// caller for as long as the gameplay scope lives.
struct PowerUpSandboxUi {
  std::shared_ptr<Calmorren::Inventory::IInventory> inventory;
  std::shared_ptr<foundation::IPlayerPrefs> prefs;
  std::shared_ptr<SandboxBottomBar> bottomBar;
  std::shared_ptr<SandboxShuffleOverlay> shuffleOverlay;
  std::shared_ptr<SandboxFingerOverlay> fingerOverlay;
  std::shared_ptr<SandboxTutorialTapOverlay> tapOverlay;
};

struct PowerUpSandboxOptions {
  // Default: "main_inventory" in the engine's preferences.
  std::shared_ptr<Calmorren::Inventory::IInventory> inventory;
  // Default: the game's preference files.
  std::shared_ptr<foundation::IPlayerPrefs> prefs;
  // Default: the inventory item "PlayerCoins" changed directly.
  std::shared_ptr<meta::IUserCoinsService> coins;
};

// For the level sandbox, until the real in-level screens exist: registers
// in the gameplay scope being built the power-ups, the dead-end tips and
// the first-level tutorial, with a minimal bottom bar of three power-up
// buttons, the shuffle overlay, the finger and the tap overlay, usable with
// the mouse through `camera`'s pointer raycasts, and stand-ins for the
// coins, the tutorial state, analytics (logged) and the shop (logged). The
// level installer and the bottle presentation must be registered too.
std::shared_ptr<PowerUpSandboxUi> InstallPowerUpSandboxUi(engine::di::ContainerBuilder& gameplayBuilder,
                                                          engine::Camera& camera, PowerUpSandboxOptions options = {});

}  // namespace puzzle

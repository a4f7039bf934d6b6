#pragma once

#include <optional>
#include <string_view>

#include "engine/runtime/game_object.h"
#include "level/screens/gameplay_screen_slot.h"

namespace level::screens {

class TopBarGameplayScreen;
class BottomBarGameplayScreen;
class BackgroundGameplayScreen;
class MainGameplayScreen;
class PowerUpShuffleGameplayScreen;
class WinGameplayScreen;
class LoseGameplayScreen;
class DebugGameplayScreen;
class SettingsGameplayScreen;
class SettingsConfirmExitGameplayScreen;
class SettingsConfirmRestartGameplayScreen;

// One handle per in-level screen, given once to the gameplay scope. Each
// presenter copies the handle it needs; presenters that copy the same one
// share the screen instance it keeps.
struct GameplayScreenHandles {
  ScreenHandle<TopBarGameplayScreen> TopBarScreenHandle;
  ScreenHandle<BottomBarGameplayScreen> BottomBarScreenHandle;
  ScreenHandle<BackgroundGameplayScreen> BackgroundScreenHandle;
  ScreenHandle<MainGameplayScreen> MainScreenHandle;
  ScreenHandle<PowerUpShuffleGameplayScreen> PowerUpShuffleScreen;
  ScreenHandle<WinGameplayScreen> WinScreenHandle;
  // The prefab whose view is the lose-revivable screen.
  ScreenHandle<engine::GameObject> LoseRevivableScreenHandle;
  ScreenHandle<LoseGameplayScreen> LoseScreenHandle;
  ScreenHandle<DebugGameplayScreen> DebugScreenHandle;
  ScreenHandle<SettingsGameplayScreen> SettingsScreenHandle;
  // These two fields are named like their screens, hence the full names.
  ScreenHandle<::level::screens::SettingsConfirmExitGameplayScreen> SettingsConfirmExitGameplayScreen;
  ScreenHandle<::level::screens::SettingsConfirmRestartGameplayScreen> SettingsConfirmRestartGameplayScreen;

  // Reads the screens' prefab keys from the handles asset; null, with the
  // reason logged, when it is missing or a key is absent or not a string.
  static std::optional<GameplayScreenHandles> Load();
};

inline constexpr std::string_view kGameplayScreenHandles = "Level/GameplayScreenHandles";

}  // namespace level::screens

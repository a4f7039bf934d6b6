/*
 * Reads one JSON asset of prefab keys and turns each entry into a shared asset source for one
 * in-level screen. The result is all or nothing: a missing asset or one bad key logs an error and
 * gives null. Every call makes new sources, so screens are shared only among copies of one result,
 * not between two calls.
 */
#include "level/screens/gameplay_screen_handles.h"

#include <string>

#include "engine/assets/resources.h"
#include "engine/assets/text_asset.h"
#include "engine/runtime/log.h"
#include "level/screens/bottom_bar_gameplay_screen.h"
#include "level/screens/confirm_dialog_screen.h"
#include "level/screens/debug_gameplay_screen.h"
#include "level/screens/lose_gameplay_screen.h"
#include "level/screens/main_gameplay_screen.h"
#include "level/screens/power_up_shuffle_gameplay_screen.h"
#include "level/screens/settings_gameplay_screen.h"
#include "level/screens/top_bar_gameplay_screen.h"
#include "level/screens/win_gameplay_screen.h"

namespace level::screens {

std::optional<GameplayScreenHandles> GameplayScreenHandles::Load() {
  const std::string name(kGameplayScreenHandles);
  const auto asset = engine::Resources::Load<engine::JsonAsset>(kGameplayScreenHandles);
  if (!asset) {
    engine::Log::Error("Gameplay screen handles \"" + name + "\" not found");
    return std::nullopt;
  }
  const auto& keys = asset->value();
  try {
    // T comes from the field, so the key text is all that ties a JSON entry to its screen type. An
    // absent key makes at() throw and a value that is not a string makes get() throw; both errors
    // reach the catch below, and the handles filled so far are dropped.
    const auto handle = [&keys]<class T>(ScreenHandle<T>& field, const char* key) {
      field = std::make_shared<flow::AssetSource<T>>(flow::AssetSource<T>::FromKey(keys.at(key).get<std::string>()));
    };
    GameplayScreenHandles handles;
    handle(handles.TopBarScreenHandle, "TopBarScreenHandle");
    handle(handles.BottomBarScreenHandle, "BottomBarScreenHandle");
    handle(handles.BackgroundScreenHandle, "BackgroundScreenHandle");
    handle(handles.MainScreenHandle, "MainScreenHandle");
    handle(handles.PowerUpShuffleScreen, "PowerUpShuffleScreen");
    handle(handles.WinScreenHandle, "WinScreenHandle");
    handle(handles.LoseRevivableScreenHandle, "LoseRevivableScreenHandle");
    handle(handles.LoseScreenHandle, "LoseScreenHandle");
    handle(handles.DebugScreenHandle, "DebugScreenHandle");
    handle(handles.SettingsScreenHandle, "SettingsScreenHandle");
    handle(handles.SettingsConfirmExitGameplayScreen, "SettingsConfirmExitGameplayScreen");
    handle(handles.SettingsConfirmRestartGameplayScreen, "SettingsConfirmRestartGameplayScreen");
    return handles;
  } catch (const nlohmann::json::exception& error) {
    engine::Log::Error("Gameplay screen handles: bad \"" + name + "\": " + error.what());
    return std::nullopt;
  }
}

}  // namespace level::screens

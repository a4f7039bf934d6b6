#pragma once

#include "app/api/base_settings_screen_presenter.h"
#include "app/api/game_camera.h"
#include "app/api/ui_safe_area_service.h"
#include "backend/api/i_app_info_provider.h"
#include "device/api/i_haptic_service.h"
#include "devtools/api/i_debug_service.h"
#include "engine/async/task.h"
#include "engine/runtime/event.h"
#include "level/screens/gameplay_screen_handles.h"
#include "level/screens/settings_gameplay_screen.h"
#include "meta/api/audio_service.h"

namespace level::screens {

// The settings panel over a running level. It reports switch changes,
// close, return to menu and restart; the settings state saves and applies
// the record and moves on.
class SettingsGameplayScreenPresenter final : public app::BaseSettingsScreenPresenter<SettingsGameplayScreen> {
 public:
  SettingsGameplayScreenPresenter(const app::GameCamera& camera, devtools::IDebugService& debugService,
                                  const GameplayScreenHandles& handles,
                                  Calmorren::AppInfo::IAppInfoProvider& appInfoProvider, meta::AudioService& audio,
                                  device::IHapticService& haptics, const app::UiSafeAreaService& safeAreaService);

  engine::Task<> Enter();
  engine::Task<> Exit();
  void OnReturnToMenuClicked();
  void OnRestartLevelClicked();

  engine::Event<> ReturnToMenuClicked;
  engine::Event<> RestartLevelClicked;

 private:
  ScreenHandle<SettingsGameplayScreen> settingsScreenHandle_;
  const app::UiSafeAreaService& safeAreaService_;
  engine::Subscription returnToMenu_;
  engine::Subscription restart_;
};

}  // namespace level::screens

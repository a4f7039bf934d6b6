#pragma once

#include <string_view>
#include <vector>

#include "app/api/app_settings_data.h"
#include "app/api/data_constants.h"
#include "app/api/i_settings_screen.h"
#include "engine/runtime/component.h"
#include "engine/runtime/event.h"
#include "ui/helpers/screen_with_safe_area.h"
#include "ui/sembrolith/button.h"
#include "ui/sembrolith/toggle.h"

namespace engine {
class Camera;
class Canvas;
}  // namespace engine

namespace level::screens {

// The settings panel over a running level: sound, music and haptics
// switches, close, return to menu, restart and the developer-menu button.
class SettingsGameplayScreen final
    : public engine::ComponentBase<SettingsGameplayScreen, ui::helpers::ScreenWithSafeArea>,
      public app::ISettingsScreen {
 public:
  using Button = CalMorren::Sembrolith::UI::Components::Button;
  using Toggle = CalMorren::Sembrolith::UI::Components::Toggle;

  SettingsGameplayScreen() = default;
  SettingsGameplayScreen(const SettingsGameplayScreen& other);

  Toggle* soundToggle = nullptr;
  Toggle* musicToggle = nullptr;
  Toggle* hapticsToggle = nullptr;
  Button* closeButton = nullptr;
  Button* backgroundCloseButton = nullptr;
  Button* returnToMenuButtonDuo = nullptr;
  Button* restartLevelButton = nullptr;
  Button* cheatsButton = nullptr;
  engine::Canvas* canvas = nullptr;

  engine::Event<> ReturnToMenuClicked;
  engine::Event<> RestartLevelClicked;

  // The record the switches edit: the one given last, else the default.
  [[nodiscard]] const app::AppSettingsData& CurrentAppSettingsData() const { return *appSettingsData_; }
  void Initialize() override;
  void OnDestroy() override;
  void SetCamera(engine::Camera* camera) override;
  // Shows the record on the switches at once, without reporting a change.
  void SetAppSettingsData(app::AppSettingsData& data) override;
  void SetVisibleDebugButton(bool visible) override;
  void OnSoundChanged(bool value) { Change(&app::AppSettingsData::soundEnabled, value); }
  void OnMusicChanged(bool value) { Change(&app::AppSettingsData::musicEnabled, value); }
  void OnHapticsChanged(bool value) { Change(&app::AppSettingsData::hapticsEnabled, value); }

 protected:
  void RemapReferences(const engine::CloneMap& map) override;

 private:
  void Change(bool app::AppSettingsData::*field, bool value);

  app::AppSettingsData defaultData_ = app::DataConstants::DefaultAppSettingsData();
  app::AppSettingsData* appSettingsData_ = &defaultData_;
  std::vector<engine::Subscription> handlers_;
};

inline constexpr std::string_view kSettingsGameplayScreenPrefab = "Gameplay/SettingsGameplayScreen";

void RegisterSettingsGameplayScreenPrefab();

}  // namespace level::screens

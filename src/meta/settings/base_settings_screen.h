#pragma once

#include <vector>

#include "app/api/app_settings_data.h"
#include "app/api/data_constants.h"
#include "app/api/i_settings_screen.h"
#include "engine/runtime/event.h"
#include "ui/sembrolith/button.h"
#include "ui/sembrolith/screen.h"
#include "ui/sembrolith/toggle.h"

namespace engine {
class Camera;
class Canvas;
}  // namespace engine

namespace meta::settings {

// A settings view: the sound, (optional) music and haptics switches that
// edit the record they are given in place, and the developer-menu button.
class BaseSettingsScreen : public CalMorren::Sembrolith::UI::Components::Screen, public app::ISettingsScreen {
 public:
  using Button = CalMorren::Sembrolith::UI::Components::Button;
  using Toggle = CalMorren::Sembrolith::UI::Components::Toggle;

  Button* CheatsButton = nullptr;
  Toggle* soundToggle = nullptr;
  // A screen may have none; the record's music value is then left alone.
  Toggle* musicToggle = nullptr;
  Toggle* hapticsToggle = nullptr;
  engine::Canvas* canvas = nullptr;

  // The record being edited: the one given last, else all switches on.
  [[nodiscard]] const app::AppSettingsData& AppSettingsData() const { return *appSettingsData_; }

  void SetCamera(engine::Camera* camera) override;
  // Shows the record on the switches at once, without reporting a change.
  void SetAppSettingsData(app::AppSettingsData& data) override;
  void SetVisibleDebugButton(bool visible) override;
  void Initialize() override;

  void OpenDebugMenu() { DebugClicked.Raise(); }
  void InvokeCloseClicked() { CloseClicked.Raise(); }

 protected:
  BaseSettingsScreen() = default;
  // The copy edits its own default record and has its own, empty events.
  BaseSettingsScreen(const BaseSettingsScreen& other);
  void OnDestroy() override { subscriptions_.clear(); }
  void RemapReferences(const engine::CloneMap& map) override;

 private:
  void OnSoundUpdated(bool on) { Write(&app::AppSettingsData::soundEnabled, on); }
  void OnMusicUpdated(bool on) { Write(&app::AppSettingsData::musicEnabled, on); }
  void OnHapticsUpdated(bool on) { Write(&app::AppSettingsData::hapticsEnabled, on); }
  void Write(bool app::AppSettingsData::*field, bool on);

  app::AppSettingsData defaultData_ = app::DataConstants::DefaultAppSettingsData();
  app::AppSettingsData* appSettingsData_ = &defaultData_;
  std::vector<engine::Subscription> subscriptions_;
};

}  // namespace meta::settings

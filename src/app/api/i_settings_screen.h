#pragma once

#include "app/api/app_settings_data.h"
#include "engine/runtime/event.h"

namespace engine {
class Camera;
}

namespace app {

// A settings view: three switches, close and a developer-menu button.
class ISettingsScreen {
 public:
  virtual ~ISettingsScreen() = default;

  engine::Event<> CloseClicked;
  // After a switch changed the record the view was given, with that record.
  engine::Event<const AppSettingsData&> AppSettingsChanged;
  engine::Event<> DebugClicked;

  virtual void SetCamera(engine::Camera* camera) = 0;
  // The view edits `data` in place; it must outlive the view's use of it.
  virtual void SetAppSettingsData(AppSettingsData& data) = 0;
  virtual void SetVisibleDebugButton(bool visible) = 0;
  virtual void Initialize() = 0;
};

}  // namespace app

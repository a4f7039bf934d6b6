#pragma once

#include "app/api/app_settings_data.h"
#include "engine/async/task.h"
#include "engine/runtime/event.h"

namespace app {

// The lobby's settings screen (a presenter of the meta game).
class ISettingsMetaScreenPresenter {
 public:
  virtual ~ISettingsMetaScreenPresenter() = default;
  engine::Event<> CloseClicked;
  // After each switch the player changes, with the whole changed record.
  engine::Event<const AppSettingsData&> AppSettingsChanged;
  // The record the screen shows.
  virtual void SetAppSettingsData(const AppSettingsData& data) = 0;
  virtual engine::Task<> Enter() = 0;
  virtual engine::Task<> Exit() = 0;
};

}  // namespace app

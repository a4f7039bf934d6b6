#pragma once

#include "app/api/app_settings_data.h"

namespace app {

// Saves the settings and applies music, sound and haptics.
class IAppSettingsService {
 public:
  virtual ~IAppSettingsService() = default;
  virtual void ApplyAppSettings(const AppSettingsData& data) = 0;
};

}  // namespace app

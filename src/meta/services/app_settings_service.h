#pragma once

#include <memory>

#include "app/api/i_app_settings_service.h"
#include "device/api/i_haptic_service.h"
#include "foundation/data_source.h"
#include "meta/api/audio_service.h"

namespace meta::services {

// Applies a changed settings record: saves it (when the source can be
// written), then passes the switches to the audio and haptics services.
class AppSettingsService final : public app::IAppSettingsService {
 public:
  AppSettingsService(std::shared_ptr<Calmorren::Data::IDataSource<app::AppSettingsData>> settings,
                     meta::AudioService& audio, device::IHapticService& haptics)
      : settings_(std::move(settings)), audio_(audio), haptics_(haptics) {}

  void ApplyAppSettings(const app::AppSettingsData& data) override;

 private:
  std::shared_ptr<Calmorren::Data::IDataSource<app::AppSettingsData>> settings_;
  meta::AudioService& audio_;
  device::IHapticService& haptics_;
};

}  // namespace meta::services

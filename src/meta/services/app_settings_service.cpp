/*
 * Puts a settings record into effect at once, whether or not it could be saved.
 */
#include "meta/services/app_settings_service.h"

namespace meta::services {

void AppSettingsService::ApplyAppSettings(const app::AppSettingsData& data) {
  using Calmorren::Data::IMutableDataSource;
  // A source without the mutable interface gives null here, and the save is skipped.
  if (auto* writable = dynamic_cast<IMutableDataSource<app::AppSettingsData>*>(settings_.get()))
    Calmorren::Data::LogIfSaveFailed(writable->Save(data), "App settings");
  audio_.UpdateAudioSettings(data.MusicEnabled(), data.SoundEnabled());
  haptics_.ChangeHapticState(data.HapticsEnabled());
}

}  // namespace meta::services

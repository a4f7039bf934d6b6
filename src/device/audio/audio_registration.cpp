/*
 * Registers one audio service as a singleton, built on demand by a factory and resolvable under
 * its own type or as meta::AudioService.
 */
#include "device/audio/audio_registration.h"

#include "device/audio/audio_service.h"
#include "device/audio/game_sounds.h"

namespace device::audio {

void RegisterAudio(engine::di::ContainerBuilder& builder) {
  builder
      .RegisterFactory<AudioService>(engine::di::Lifetime::Singleton,
                                     [](engine::di::IObjectResolver& r) {
                                       auto audio = CreateGameAudioService();
                                       // Inject does not wait for the stored switches, so the
                                       // service can be handed out before they are applied.
                                       audio->Inject(r.Resolve<Calmorren::Data::IDataSource<app::AppSettingsData>>(),
                                                     *r.Resolve<Calmorren::RemoteConfig::IRemoteConfigProvider>());
                                       return audio;
                                     })
      .AsSelf()
      .As<meta::AudioService>();
}

}  // namespace device::audio

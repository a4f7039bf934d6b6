/*
 * Gates effects on the sound switch, tracks the one looping music piece and turns both switches
 * into mixer volumes. Inject starts a background load that ends in UpdateAudioSettings, which
 * stores the switches and then rewrites the volumes.
 */
#include "device/audio/audio_service.h"

#include <vector>

#include "engine/async/awaitables.h"
#include "engine/async/task_combinators.h"
#include "engine/runtime/object_ref.h"

namespace device::audio {

// currentMusic_ is left out, so a copy starts with no track of its own to stop.
AudioService::AudioService(const AudioService& other)
    : ComponentBase(other),
      soundVolumeMixerParam(other.soundVolumeMixerParam),
      soundsEffectVolumeGain(other.soundsEffectVolumeGain),
      musicVolumeMixerParam(other.musicVolumeMixerParam),
      musicVolumeGain(other.musicVolumeGain),
      sounds(other.sounds) {}

void AudioService::PlaySfxIfEnabled(const SoundEffectPtr& effect) {
  if (effect && SoundEnabled()) PlaySoundEffect(effect, {});
}

void AudioService::PlayMusic(const SoundEffectPtr& music) {
  // Compares pointers, so asking for the running track again does not restart it.
  if (music == currentMusic_) return;
  StopMusic();
  if (!music) return;
  PlaySoundEffect(music, {.Loop = true});
  // Set only after StopMusic, which clears this field.
  currentMusic_ = music;
}

void AudioService::StopMusic() {
  if (currentMusic_) StopSoundEffect(*currentMusic_);
  currentMusic_.reset();
}

void AudioService::UpdateAudioSettings(bool musicEnabled, bool soundsEnabled) {
  SetSoundEnabled(soundsEnabled);
  SetMusicEnabled(musicEnabled);
  // Must come last, because it reads the switches set just above.
  UpdateMixersVolumes();
}

void AudioService::UpdateMixersVolumes() {
  // Without a mixer the switches are still stored; only the volumes are skipped.
  if (!audioMixer) return;
  audioMixer->SetFloat(soundVolumeMixerParam, SoundEnabled() ? soundsEffectVolumeGain : kSilentDecibels);
  audioMixer->SetFloat(musicVolumeMixerParam, MusicEnabled() ? musicVolumeGain : kSilentDecibels);
}

void AudioService::Inject(std::shared_ptr<Calmorren::Data::IDataSource<app::AppSettingsData>> settings,
                          Calmorren::RemoteConfig::IRemoteConfigProvider& remoteConfig) {
  LoadSettings(std::move(settings), remoteConfig).Forget();
}

engine::Task<> AudioService::LoadSettings(std::shared_ptr<Calmorren::Data::IDataSource<app::AppSettingsData>> settings,
                                          Calmorren::RemoteConfig::IRemoteConfigProvider& remoteConfig) {
  // Taken before the wait, since `this` may not be used afterwards until the reference is checked.
  const engine::ObjectRef<AudioService> self(this);
  std::vector<engine::Task<>> applied;
  applied.push_back(remoteConfig.FetchedConfigAppliedTask());
  applied.push_back(engine::Delay(kConfigWaitSeconds));
  co_await engine::WhenAny(std::move(applied));
  // The service may be gone by the time the wait ends.
  if (!self) co_return;
  const auto loaded = settings->Load();
  // A failed load leaves the current switches and volumes as they are.
  if (!loaded.Result) co_return;
  UpdateAudioSettings(loaded.Result->MusicEnabled(), loaded.Result->SoundEnabled());
}

}  // namespace device::audio

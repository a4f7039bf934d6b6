#pragma once

#include <memory>
#include <string>

#include "app/api/app_settings_data.h"
#include "backend/api/i_remote_config_provider.h"
#include "device/sound/sound_effect.h"
#include "device/sound/sound_manager.h"
#include "foundation/data_source.h"
#include "meta/api/audio_service.h"

namespace device::audio {

using SoundEffectPtr = std::shared_ptr<Calmorren::Sound::SoundEffect>;

// The game's effects and music tracks; any may be left unset (silent).
struct GameSounds {
  SoundEffectPtr lobbyMusic, inGameMusic;
  SoundEffectPtr buttonPressed, chestOpening, coinCollected, coinFlyout, powerUpCollected, powerUpFlyout,
      levelLoseBanner, levelLose, levelWinBanner, levelWin, playOn, bottleSelect, bottleDeselect, bottlePour,
      bottleBigCompleted, bottleRegularCompleted, bottleUnlockCurtain, bottleUnlockBushes, bottleAd, bottleFlyToOrder,
      orderComplete, orderPlace, powerUpPerformShuffle;
};

// The game's sound front on the shared sound manager: effects only while
// sound is on, one music track at a time, and the two volume controls of
// the mixer following the sound and music switches. Music keeps playing
// when switched off; the mixer silences it.
class AudioService final : public engine::ComponentBase<AudioService, Calmorren::Sound::SoundManager>,
                           public meta::AudioService {
 public:
  static constexpr float kSilentDecibels = -80;
  // The longest wait for a fetched configuration before the settings load.
  static constexpr double kConfigWaitSeconds = 3.0;

  AudioService() = default;
  AudioService(const AudioService& other);

  std::string soundVolumeMixerParam = "SoundVolume";
  float soundsEffectVolumeGain = 0;
  std::string musicVolumeMixerParam = "MusicVolume";
  float musicVolumeGain = 0;
  GameSounds sounds;

  void PlayForwardButtonPressed() override { PlaySfxIfEnabled(sounds.buttonPressed); }
  void PlayBackButtonPressed() override { PlaySfxIfEnabled(sounds.buttonPressed); }
  void PlayChestOpening() override { PlaySfxIfEnabled(sounds.chestOpening); }
  void PlayCoinCollected() override { PlaySfxIfEnabled(sounds.coinCollected); }
  void PlayCoinFlyout() override { PlaySfxIfEnabled(sounds.coinFlyout); }
  void PlayPowerUpCollected() override { PlaySfxIfEnabled(sounds.powerUpCollected); }
  void PlayPowerUpFlyout() override { PlaySfxIfEnabled(sounds.powerUpFlyout); }
  void PlayPlayOnForce() override { PlaySfxIfEnabled(sounds.playOn); }
  void PlayLevelLose() override { PlaySfxIfEnabled(sounds.levelLose); }
  void PlayLevelLoseBanner() override { PlaySfxIfEnabled(sounds.levelLoseBanner); }
  void PlayLevelWin() override { PlaySfxIfEnabled(sounds.levelWin); }
  void PlayLevelWinBanner() override { PlaySfxIfEnabled(sounds.levelWinBanner); }
  void PlayBottleSelect() override { PlaySfxIfEnabled(sounds.bottleSelect); }
  void PlayBottleDeselect() override { PlaySfxIfEnabled(sounds.bottleDeselect); }
  void PlayBottlePour() override { PlaySfxIfEnabled(sounds.bottlePour); }
  void PlayBottleBigCompleted() override { PlaySfxIfEnabled(sounds.bottleBigCompleted); }
  void PlayBottleRegularCompleted() override { PlaySfxIfEnabled(sounds.bottleRegularCompleted); }
  void PlayBottleUnlockCurtain() override { PlaySfxIfEnabled(sounds.bottleUnlockCurtain); }
  void PlayBottleUnlockBushes() override { PlaySfxIfEnabled(sounds.bottleUnlockBushes); }
  void PlayBottleFlyToOrder() override { PlaySfxIfEnabled(sounds.bottleFlyToOrder); }
  void PlayBottleAd() override { PlaySfxIfEnabled(sounds.bottleAd); }
  void PlayOrderComplete() override { PlaySfxIfEnabled(sounds.orderComplete); }
  void PlayOrderPlace() override { PlaySfxIfEnabled(sounds.orderPlace); }
  void PlayPowerUpPerformShuffle() override { PlaySfxIfEnabled(sounds.powerUpPerformShuffle); }

  void PlaySfxIfEnabled(const SoundEffectPtr& effect);
  // Nothing when `music` already plays; otherwise the current track stops
  // and `music` (when set) starts looping.
  void PlayMusic(const SoundEffectPtr& music);
  void PlayLobbyMusic() override { PlayMusic(sounds.lobbyMusic); }
  void PlayInGameMusic() override { PlayMusic(sounds.inGameMusic); }
  void StopMusic() override;
  [[nodiscard]] const SoundEffectPtr& CurrentMusic() const { return currentMusic_; }

  void UpdateAudioSettings(bool musicEnabled, bool soundsEnabled) override;
  void UpdateMixersVolumes();

  // Once the remote configuration is applied (or 3 s have passed) the
  // stored switches are read and applied.
  void Inject(std::shared_ptr<Calmorren::Data::IDataSource<app::AppSettingsData>> settings,
              Calmorren::RemoteConfig::IRemoteConfigProvider& remoteConfig);

 protected:
  void OnStart() override { UpdateMixersVolumes(); }

 private:
  engine::Task<> LoadSettings(std::shared_ptr<Calmorren::Data::IDataSource<app::AppSettingsData>> settings,
                              Calmorren::RemoteConfig::IRemoteConfigProvider& remoteConfig);

  SoundEffectPtr currentMusic_;
};

}  // namespace device::audio

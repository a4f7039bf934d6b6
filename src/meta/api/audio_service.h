#pragma once

namespace meta {

// The game's sound effects. Each call plays its effect once when sound is
// on and the effect is assigned, and does nothing otherwise.
class AudioService {
 public:
  virtual ~AudioService() = default;

  virtual void PlayBottleSelect() = 0;
  virtual void PlayBottleDeselect() = 0;
  virtual void PlayBottlePour() = 0;
  // A need-fill bottle completed.
  virtual void PlayBottleBigCompleted() = 0;
  // Any other bottle completed.
  virtual void PlayBottleRegularCompleted() = 0;
  virtual void PlayOrderPlace() = 0;
  virtual void PlayBottleFlyToOrder() = 0;
  virtual void PlayOrderComplete() = 0;
  virtual void PlayBottleUnlockBushes() = 0;
  virtual void PlayBottleUnlockCurtain() = 0;
  virtual void PlayBottleAd() = 0;
  virtual void PlayPowerUpPerformShuffle() = 0;
  virtual void PlayForwardButtonPressed() = 0;
  virtual void PlayBackButtonPressed() = 0;

  // The lobby's and the level end's sounds and the music; a service without
  // them (the level sandbox) leaves them silent.
  virtual void PlayChestOpening() {}
  virtual void PlayCoinCollected() {}
  virtual void PlayCoinFlyout() {}
  virtual void PlayPowerUpCollected() {}
  virtual void PlayPowerUpFlyout() {}
  virtual void PlayPlayOnForce() {}
  virtual void PlayLevelLose() {}
  virtual void PlayLevelLoseBanner() {}
  virtual void PlayLevelWin() {}
  virtual void PlayLevelWinBanner() {}
  virtual void PlayLobbyMusic() {}
  virtual void PlayInGameMusic() {}
  virtual void StopMusic() {}
  // Persists both switches and sets the mixer from them.
  virtual void UpdateAudioSettings(bool /*musicEnabled*/, bool /*soundsEnabled*/) {}
};

}  // namespace meta

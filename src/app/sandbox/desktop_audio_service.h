#pragma once

#include <memory>

#include "engine/runtime/player_loop.h"
#include "meta/api/audio_service.h"

namespace engine {
class AudioClip;
class AudioSystem;
}  // namespace engine

namespace sandbox {

// Sound effects on the desktop until the game's sounds exist: short
// generated tones on the loop's sound device, silent without one.
class DesktopAudioService final : public meta::AudioService {
 public:
  explicit DesktopAudioService(engine::PlayerLoop& loop);
  ~DesktopAudioService() override;

  void PlayBottleSelect() override;
  void PlayBottleDeselect() override;
  void PlayBottlePour() override;
  void PlayBottleBigCompleted() override;
  void PlayBottleRegularCompleted() override;
  void PlayOrderPlace() override;
  void PlayBottleFlyToOrder() override;
  void PlayOrderComplete() override;
  void PlayBottleUnlockBushes() override;
  void PlayBottleUnlockCurtain() override;
  void PlayBottleAd() override;
  void PlayPowerUpPerformShuffle() override;
  void PlayForwardButtonPressed() override;
  void PlayBackButtonPressed() override;

 private:
  struct Tones;
  void Play(const std::shared_ptr<engine::AudioClip>& clip);

  engine::AudioSystem& audio_;
  std::unique_ptr<Tones> tones_;
};

}  // namespace sandbox

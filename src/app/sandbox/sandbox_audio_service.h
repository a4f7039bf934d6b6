#pragma once

#include <memory>

#include "device/sound/sound_effect.h"
#include "device/sound/sound_manager.h"
#include "engine/runtime/object_ref.h"
#include "meta/api/audio_service.h"

namespace sandbox {

// The game's sound effects until the meta game's audio service exists: the
// synthesised sounds played through the sound manager, on a mixer whose
// effects and music volumes follow the sound and music switches.
class SandboxAudioService final : public meta::AudioService {
 public:
  SandboxAudioService();
  ~SandboxAudioService() override;
  SandboxAudioService(const SandboxAudioService&) = delete;
  SandboxAudioService& operator=(const SandboxAudioService&) = delete;

  void PlayBottleSelect() override { Play(effects_.select); }
  void PlayBottleDeselect() override { Play(effects_.deselect); }
  void PlayBottlePour() override { Play(effects_.pour); }
  void PlayBottleBigCompleted() override { Play(effects_.bigCompleted); }
  void PlayBottleRegularCompleted() override { Play(effects_.regularCompleted); }
  void PlayOrderPlace() override { Play(effects_.swish); }
  void PlayBottleFlyToOrder() override { Play(effects_.swish); }
  void PlayOrderComplete() override { Play(effects_.regularCompleted); }
  void PlayBottleUnlockBushes() override { Play(effects_.swish); }
  void PlayBottleUnlockCurtain() override { Play(effects_.swish); }
  void PlayBottleAd() override { Play(effects_.swish); }
  void PlayPowerUpPerformShuffle() override { Play(effects_.swish); }
  void PlayForwardButtonPressed() override { Play(effects_.forward); }
  void PlayBackButtonPressed() override { Play(effects_.back); }

  // Null once the manager's object is gone.
  [[nodiscard]] Calmorren::Sound::SoundManager* Manager() const { return manager_.get(); }

 private:
  using Effect = std::shared_ptr<Calmorren::Sound::SoundEffect>;
  struct Effects {
    Effect select, deselect, pour, regularCompleted, bigCompleted, swish, forward, back;
  };

  void Play(const Effect& effect);

  std::shared_ptr<engine::AudioMixer> mixer_;
  Effects effects_;
  engine::ObjectRef<Calmorren::Sound::SoundManager> manager_;
};

}  // namespace sandbox

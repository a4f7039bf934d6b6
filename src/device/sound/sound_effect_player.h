#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "device/sound/base_sound_effect_player.h"

namespace Calmorren::Sound {

// A player of the effects set on it.
class SoundEffectPlayer final : public engine::ComponentBase<SoundEffectPlayer, BaseSoundEffectPlayer> {
 public:
  const std::vector<std::shared_ptr<SoundEffect>>& SoundEffects() override { return soundEffects; }

  std::vector<std::shared_ptr<SoundEffect>> soundEffects;
};

class ISoundEffectsProvider {
 public:
  virtual ~ISoundEffectsProvider() = default;
  [[nodiscard]] virtual std::vector<std::shared_ptr<SoundEffect>> GetSoundEffects() = 0;
};

class SoundEffectsProvider final : public ISoundEffectsProvider {
 public:
  explicit SoundEffectsProvider(std::vector<std::shared_ptr<SoundEffect>> effects = {})
      : effects_(std::move(effects)) {}
  std::vector<std::shared_ptr<SoundEffect>> GetSoundEffects() override { return effects_; }

 private:
  std::vector<std::shared_ptr<SoundEffect>> effects_;
};

// A player of the effects a provider gives, asked once and kept.
class SoundEffectPlayerFromProvider final
    : public engine::ComponentBase<SoundEffectPlayerFromProvider, BaseSoundEffectPlayer> {
 public:
  const std::vector<std::shared_ptr<SoundEffect>>& SoundEffects() override;

  [[nodiscard]] const std::shared_ptr<ISoundEffectsProvider>& soundEffectsProvider() const { return provider_; }
  // Null is refused (logged); another provider stops the current effect
  // and starts over with its effects.
  void set_soundEffectsProvider(std::shared_ptr<ISoundEffectsProvider> provider);

 private:
  std::shared_ptr<ISoundEffectsProvider> provider_ = std::make_shared<SoundEffectsProvider>();
  std::optional<std::vector<std::shared_ptr<SoundEffect>>> soundEffects_;
};

}  // namespace Calmorren::Sound

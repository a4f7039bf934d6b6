/*
 * Fetches the provider's effects on first use and keeps them until another provider is set.
 */
#include "device/sound/sound_effect_player.h"

#include "engine/runtime/log.h"

namespace Calmorren::Sound {

const std::vector<std::shared_ptr<SoundEffect>>& SoundEffectPlayerFromProvider::SoundEffects() {
  if (!soundEffects_) soundEffects_ = provider_->GetSoundEffects();
  return *soundEffects_;
}

void SoundEffectPlayerFromProvider::set_soundEffectsProvider(std::shared_ptr<ISoundEffectsProvider> provider) {
  if (!provider) {
    engine::Log::Error("soundEffectsProvider can not be null.");
    return;
  }
  // Must precede the two resets: Stop finds the playing effect through the old index and list.
  Stop();
  ResetIndex();
  soundEffects_.reset();
  provider_ = std::move(provider);
}

}  // namespace Calmorren::Sound

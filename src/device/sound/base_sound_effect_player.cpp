/*
 * Maps object events to Play, Pause and Stop through bit masks, picks an effect by index and hands
 * the request to the sound manager. Play moves currentIndex_, and Pause and Stop act on the effect
 * at that index, so they do nothing before the first Play. Players with the same static id share
 * one position in a process-wide map.
 */
#include "device/sound/base_sound_effect_player.h"

#include "engine/runtime/game_object.h"
#include "engine/runtime/log.h"
#include "engine/runtime/player_loop.h"
#include "engine/runtime/random.h"
#include "foundation/text_format.h"

namespace Calmorren::Sound {

std::map<std::string, int>& BaseSoundEffectPlayer::staticIndices() {
  static std::map<std::string, int> indices;
  return indices;
}

// The index, selectable and quitting subscription are left out: a copy starts at -1, and the
// subscription's handler is bound to the original's address.
BaseSoundEffectPlayer::BaseSoundEffectPlayer(const BaseSoundEffectPlayer& other)
    : Component(other),
      playOrder(other.playOrder),
      playOn(other.playOn),
      pauseOn(other.pauseOn),
      stopOn(other.stopOn),
      loop(other.loop),
      staticId(other.staticId),
      fadeInDuration(other.fadeInDuration),
      fadeOutDuration(other.fadeOutDuration),
      soundManager_(other.soundManager_) {}

void BaseSoundEffectPlayer::Awake() {
  quitting_ = engine::Subscription(engine::PlayerLoop::Current().quitting(),
                                         std::function<void()>([this] { isQuitting_ = true; }));
}

void BaseSoundEffectPlayer::Start() {
  selectable_ = engine::ObjectRef<engine::Selectable>(GetComponent<engine::Selectable>());
}

void BaseSoundEffectPlayer::OnEnable() { React(Enable); }

void BaseSoundEffectPlayer::OnDisable() {
  // Once quitting has been signalled, disabling the object no longer triggers any sound action.
  if (!isQuitting_) React(Disable);
}

void BaseSoundEffectPlayer::OnPointerDown(engine::PointerEventData&) {
  // An object without a selectable counts as interactable.
  if (!selectable_ || selectable_->IsInteractable()) React(Down);
}
void BaseSoundEffectPlayer::OnPointerClick(engine::PointerEventData&) {
  if (!selectable_ || selectable_->IsInteractable()) React(Click);
}
void BaseSoundEffectPlayer::OnPointerUp(engine::PointerEventData&) {
  if (!selectable_ || selectable_->IsInteractable()) React(Release);
}

// With playOn = 5 (Enable and Down), a Down of 4 gives 5 & 4 = 4 and plays. An occurrence set in
// several masks runs them in this order, so play and stop together end in a stop.
void BaseSoundEffectPlayer::React(Occurrence occurrence) {
  if (playOn & occurrence) Play();
  if (pauseOn & occurrence) Pause();
  if (stopOn & occurrence) Stop();
}

SoundManager* BaseSoundEffectPlayer::Manager() {
  if (!soundManager_) engine::Log::Error("No sound manager for " + gameObject().name() + "'s Sound Effect Player.");
  return soundManager_.get();
}

int BaseSoundEffectPlayer::NextIndex() {
  const int count = static_cast<int>(SoundEffects().size());
  if (count < 2) return 0;
  if (playOrder == Order::Random) return engine::Random::Range(0, count);
  if (!HasStaticIndex()) return currentIndex_ + 1 >= count ? 0 : currentIndex_ + 1;
  // The first player to use an id seeds it with its own index. With three effects and a fresh id,
  // one player gets 0, the next 1, then 2, then 0 again. The >= also wraps a position left by a
  // player with a longer list.
  auto& shared = staticIndices().try_emplace(staticId, currentIndex_).first->second;
  shared = shared + 1 >= count ? 0 : shared + 1;
  return shared;
}

void BaseSoundEffectPlayer::Play() {
  const auto& effects = SoundEffects();
  if (effects.empty()) return;
  // Moves on before the slot is checked, so sequential play gets past an invalid slot on the next
  // call.
  currentIndex_ = NextIndex();
  const auto& effect = effects[static_cast<std::size_t>(currentIndex_)];
  if (!effect || !effect->audioClip || !effect->mixerGroup) {
    engine::Log::Error(
        Format("Invalid Sound Effect in slot {0} of {1}'s Sound Effect Player.", currentIndex_, gameObject().name()));
    return;
  }
  if (auto* manager = Manager()) manager->PlaySoundEffect(effect, Data{loop, fadeInDuration, fadeOutDuration});
}

const SoundEffect* BaseSoundEffectPlayer::CurrentEffect() {
  const auto& effects = SoundEffects();
  // The list can have become shorter since the last pick, so the index is checked against its
  // present size.
  if (currentIndex_ < 0 || static_cast<std::size_t>(currentIndex_) >= effects.size()) return nullptr;
  return effects[static_cast<std::size_t>(currentIndex_)].get();
}

void BaseSoundEffectPlayer::Pause() {
  const SoundEffect* effect = CurrentEffect();
  if (!effect) return;
  if (auto* manager = Manager()) manager->PauseSoundEffect(*effect);
}

void BaseSoundEffectPlayer::Stop() {
  const SoundEffect* effect = CurrentEffect();
  if (!effect) return;
  if (auto* manager = Manager()) manager->StopSoundEffect(*effect);
}

void BaseSoundEffectPlayer::ResetIndex() {
  currentIndex_ = -1;
  if (!HasStaticIndex()) return;
  // Restarts every player sharing the id. A missing entry needs no reset, as NextIndex seeds it
  // later.
  if (const auto it = staticIndices().find(staticId); it != staticIndices().end()) it->second = -1;
}

}  // namespace Calmorren::Sound

/*
 * Makes a fixed set of synthesised effects on a mixer and plays them through a sound manager on a
 * game object of its own. The constructor builds the mixer groups first, since the effects are
 * bound to one, then the effects, then the manager that plays them. That object outlives scene
 * loads, so the destructor has to remove it. If the object goes earlier, the reference reads as
 * null and playing does nothing.
 */
#include "app/sandbox/sandbox_audio_service.h"

#include "app/sandbox/synthesized_sounds.h"
#include "engine/runtime/game_object.h"

namespace sandbox {
namespace {

using Calmorren::Sound::SoundEffect;
using Behaviour = SoundEffect::Behaviour;

std::shared_ptr<SoundEffect> MakeEffect(std::shared_ptr<engine::AudioClip> clip,
                                        std::shared_ptr<engine::AudioMixerGroup> group, std::string groupId = "",
                                        int priority = 0, Behaviour behaviour = Behaviour::Overlap,
                                        float pitchVariation = 0) {
  // The name has to be read here: the next line moves the clip out, and the pointer is null
  // afterwards.
  auto effect = std::make_shared<SoundEffect>(clip->name());
  effect->audioClip = std::move(clip);
  effect->mixerGroup = std::move(group);
  effect->groupId = std::move(groupId);
  effect->priorityInGroup = priority;
  effect->behaviourOnPriorityCollision = behaviour;
  effect->set_pitchVariation(pitchVariation);
  return effect;
}

}  // namespace

SandboxAudioService::SandboxAudioService() : mixer_(std::make_shared<engine::AudioMixer>("GameMixer")) {
  const auto effects = mixer_->AddGroup("SoundEffects");
  mixer_->ExposeParameter("SoundEffectsVolume", effects);
  // No effect made here plays on the music group; it is there so that its volume has a parameter.
  mixer_->ExposeParameter("MusicVolume", mixer_->AddGroup("Music"));
  using S = SynthesizedSounds;
  // A new pour cuts the one still sounding; a completion rises over both.
  effects_ = Effects{MakeEffect(S::Tick(true), effects),
                     MakeEffect(S::Tick(false), effects),
                     MakeEffect(S::Glug(), effects, "Pour", 1, Behaviour::Interrupt, 0.06f),
                     MakeEffect(S::Chime(false), effects, "Complete", 2),
                     MakeEffect(S::Chime(true), effects, "Complete", 3),
                     MakeEffect(S::Swish(), effects, "", 0, Behaviour::Overlap, 0.08f),
                     MakeEffect(S::Click(true), effects),
                     MakeEffect(S::Click(false), effects)};

  engine::GameObject* object = engine::GameObject::Create("SoundManager");
  engine::GameObject::DontDestroyOnLoad(object);
  auto& manager = object->AddComponent<Calmorren::Sound::SoundManager>();
  manager.audioMixer = mixer_;
  manager.fallbackAudioGroup = effects;
  manager_ = engine::ObjectRef<Calmorren::Sound::SoundManager>(&manager);
}

SandboxAudioService::~SandboxAudioService() {
  // The object may already have been destroyed by the engine, so it is reached only while the
  // reference still holds.
  if (manager_) engine::Object::Destroy(&manager_->gameObject());
}

void SandboxAudioService::Play(const Effect& effect) {
  if (manager_) manager_->PlaySoundEffect(effect, {});
}

}  // namespace sandbox

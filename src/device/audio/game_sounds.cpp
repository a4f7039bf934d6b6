/*
 * Builds the audio service in three stages: a mixer with its groups, a scene-independent object
 * carrying the service, and the sounds loaded from the assets folder. The groups made first are
 * passed to the loader, so each sound is routed to effects or music as it is created. The returned
 * pointer does not own the service's memory directly; its deleter destroys the game object
 * instead.
 */
#include "device/audio/game_sounds.h"

#include <initializer_list>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/runtime/application.h"
#include "engine/runtime/game_object.h"
#include "engine/runtime/object_ref.h"
#include "engine/runtime/player_loop.h"

namespace device::audio {

GameSounds LoadGameSounds(engine::AudioSystem& audio, const std::filesystem::path& folder,
                          const std::shared_ptr<engine::AudioMixerGroup>& effects,
                          const std::shared_ptr<engine::AudioMixerGroup>& music) {
  using Calmorren::Sound::SoundEffect;
  const auto effect = [&](const char* name, const std::shared_ptr<engine::AudioMixerGroup>& group,
                          float pitchVariation = 0) -> SoundEffectPtr {
    auto clip = engine::AudioClip::Load(audio, folder / (std::string(name) + ".wav"));
    // A null result goes straight into the slot, where PlaySfxIfEnabled and PlayMusic accept it as
    // silence.
    if (!clip) return nullptr;
    auto sound = std::make_shared<SoundEffect>(name);
    sound->audioClip = std::move(clip);
    sound->mixerGroup = group;
    sound->behaviourOnPriorityCollision = SoundEffect::Behaviour::Overlap;
    sound->set_pitchVariation(pitchVariation);
    return sound;
  };
  GameSounds s;
  s.buttonPressed = effect("Click1400", effects);
  s.bottleSelect = effect("Click900", effects, 0.05f);
  s.bottleDeselect = effect("Click700", effects, 0.05f);
  // Both slots share one SoundEffect, so a change made through one shows in the other.
  s.coinCollected = s.powerUpCollected = effect("Ting", effects, 0.04f);
  s.bottleRegularCompleted = s.orderComplete = effect("Chime", effects);
  s.bottleBigCompleted = effect("ChimeHigh", effects);
  // Loaded once and shared by the ten slots below.
  const auto swish = effect("Swish", effects, 0.08f);
  for (SoundEffectPtr* slot :
       {&s.coinFlyout, &s.powerUpFlyout, &s.bottlePour, &s.bottleUnlockCurtain, &s.bottleUnlockBushes, &s.bottleAd,
        &s.bottleFlyToOrder, &s.orderPlace, &s.powerUpPerformShuffle, &s.playOn})
    *slot = swish;
  s.levelWin = effect("Fanfare", effects);
  s.levelWinBanner = effect("Banner", effects);
  s.levelLose = s.levelLoseBanner = effect("Lose", effects);
  s.chestOpening = effect("ChestOpening", effects);
  // The two tracks are separate objects, which lets PlayMusic tell them apart when switching.
  s.lobbyMusic = effect("LobbyPad", music);
  s.inGameMusic = effect("LevelPad", music);
  return s;
}

std::shared_ptr<AudioService> CreateGameAudioService() {
  auto mixer = std::make_shared<engine::AudioMixer>("GameMixer");
  const auto sound = mixer->AddGroup("Sound");
  // Child of "Sound", so the "SoundVolume" control also governs the effects.
  const auto effects = mixer->AddGroup("SoundEffects", sound);
  const auto music = mixer->AddGroup("Music");
  // This name and "MusicVolume" must match the service's mixer parameter strings, or its switches
  // no longer reach these groups.
  mixer->ExposeParameter("SoundVolume", sound);
  mixer->ExposeParameter("SoundEffectsVolume", effects);
  mixer->ExposeParameter("MusicVolume", music);

  engine::GameObject* object = engine::GameObject::Create("AudioService");
  engine::GameObject::DontDestroyOnLoad(object);
  auto& service = object->AddComponent<AudioService>();
  service.audioMixer = mixer;
  service.fallbackAudioGroup = effects;
  // The pad sits well under the effects.
  service.musicVolumeGain = -9;
  service.sounds = LoadGameSounds(engine::PlayerLoop::Current().Service<engine::AudioSystem>(),
                                  engine::Application::AssetsPath() / "Sounds", effects, music);
  const engine::ObjectRef<AudioService> kept(&service);
  // The deleter ignores its raw pointer and asks the reference, which gives null if the service is
  // already gone, so nothing is destroyed twice.
  return std::shared_ptr<AudioService>(&service, [kept](AudioService*) {
    if (AudioService* alive = kept.get()) engine::Object::Destroy(&alive->gameObject());
  });
}

}  // namespace device::audio

#include "device/audio/game_sounds.h"

#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/runtime/game_object.h"
#include "engine/runtime/math.h"
#include "engine/runtime/object_ref.h"
#include "engine/runtime/random.h"

namespace device::audio {
namespace {

using Calmorren::Sound::SoundEffect;

constexpr int kRate = 44100;
constexpr float kPeak = 0.22f;  // about -13 dBFS

// A sample buffer that voices are mixed into.
class Voices {
 public:
  explicit Voices(double seconds) : samples_(static_cast<std::size_t>(seconds * kRate), 0.0f) {}

  // A soft sine note with its first overtone, a quick attack and an
  // exponential decay (a long release for pads).
  Voices& Note(double start, double seconds, float hertz, float level, float decay, float attack = 0.004f) {
    const auto from = static_cast<std::size_t>(start * kRate);
    const auto count = static_cast<std::size_t>(seconds * kRate);
    for (std::size_t i = 0; i < count && from + i < samples_.size(); ++i) {
      const float t = static_cast<float>(i) / kRate;
      const float rise = std::min(1.0f, t / attack);
      const float tail = std::min(1.0f, static_cast<float>(count - i) / (0.01f * kRate));
      const float envelope = rise * tail * std::exp(-decay * t);
      const float phase = 2 * engine::kPi * hertz * t;
      samples_[from + i] += level * envelope * (std::sin(phase) + 0.25f * std::sin(2 * phase));
    }
    return *this;
  }

  // Noise through a one-pole low-pass whose cutoff sweeps down: a swish.
  Voices& Swish(float level) {
    engine::RandomSource random(7);
    float state = 0;
    for (std::size_t i = 0; i < samples_.size(); ++i) {
      const float t = static_cast<float>(i) / static_cast<float>(samples_.size());
      const float cutoff = 0.25f * (1 - t) + 0.02f;
      state += cutoff * (random.Range(-1.0f, 1.0f) - state);
      samples_[i] += level * state * std::sin(engine::kPi * t);
    }
    return *this;
  }

  // Scaled so the loudest sample sits at the peak.
  std::shared_ptr<engine::AudioClip> Clip(const std::string& name) {
    float loudest = 0;
    for (float s : samples_) loudest = std::max(loudest, std::abs(s));
    if (loudest > 0)
      for (float& s : samples_) s *= kPeak / loudest;
    return engine::AudioClip::Create(name, samples_, 1, kRate);
  }

 private:
  std::vector<float> samples_;
};

SoundEffectPtr Effect(std::shared_ptr<engine::AudioClip> clip, const std::shared_ptr<engine::AudioMixerGroup>& group,
                      float pitchVariation = 0) {
  auto effect = std::make_shared<SoundEffect>(clip->name());
  effect->audioClip = std::move(clip);
  effect->mixerGroup = group;
  effect->behaviourOnPriorityCollision = SoundEffect::Behaviour::Overlap;
  effect->set_pitchVariation(pitchVariation);
  return effect;
}

std::shared_ptr<engine::AudioClip> Click(float hertz) {
  return Voices(0.06).Note(0, 0.06, hertz, 1, 70, 0.001f).Clip("Click" + std::to_string(static_cast<int>(hertz)));
}

// A slow pad of chords, each held two seconds, that loops without a seam.
std::shared_ptr<engine::AudioClip> Pad(const std::string& name,
                                       std::initializer_list<std::initializer_list<float>> chords) {
  constexpr double kChord = 2.0;
  Voices pad(kChord * static_cast<double>(chords.size()));
  double at = 0;
  for (const auto& chord : chords) {
    for (float hertz : chord) pad.Note(at, kChord, hertz, 0.3f, 0.4f, 0.5f);
    at += kChord;
  }
  return pad.Clip(name);
}

}  // namespace

GameSounds SynthesizeGameSounds(const std::shared_ptr<engine::AudioMixerGroup>& effects,
                                const std::shared_ptr<engine::AudioMixerGroup>& music) {
  GameSounds s;
  s.buttonPressed = Effect(Click(1400), effects);
  const auto tick = Effect(Click(900), effects, 0.05f);
  s.bottleSelect = tick;
  s.bottleDeselect = Effect(Click(700), effects, 0.05f);
  const auto ting =
      Effect(Voices(0.35).Note(0, 0.35, 1975, 1, 12).Note(0.03, 0.3, 2637, 0.5f, 14).Clip("Ting"), effects, 0.04f);
  s.coinCollected = ting;
  s.powerUpCollected = ting;
  const auto chime = Effect(Voices(0.6).Note(0, 0.3, 784, 1, 8).Note(0.12, 0.45, 1175, 1, 7).Clip("Chime"), effects);
  s.bottleRegularCompleted = chime;
  s.orderComplete = chime;
  s.bottleBigCompleted =
      Effect(Voices(0.7).Note(0, 0.3, 988, 1, 8).Note(0.12, 0.55, 1480, 1, 6).Clip("ChimeHigh"), effects);
  const auto swish = Effect(Voices(0.3).Swish(1).Clip("Swish"), effects, 0.08f);
  for (SoundEffectPtr* slot :
       {&s.coinFlyout, &s.powerUpFlyout, &s.bottlePour, &s.bottleUnlockCurtain, &s.bottleUnlockBushes, &s.bottleAd,
        &s.bottleFlyToOrder, &s.orderPlace, &s.powerUpPerformShuffle, &s.playOn})
    *slot = swish;
  const auto fanfare = Effect(
      Voices(1.1).Note(0, 0.25, 523, 1, 5).Note(0.18, 0.25, 659, 1, 5).Note(0.36, 0.7, 784, 1, 3).Clip("Fanfare"),
      effects);
  s.levelWin = fanfare;
  s.levelWinBanner =
      Effect(Voices(0.5).Note(0, 0.5, 1047, 1, 6).Note(0.05, 0.45, 1319, 0.6f, 6).Clip("Banner"), effects);
  s.levelLose = Effect(Voices(0.9).Note(0, 0.35, 392, 1, 5).Note(0.3, 0.6, 330, 1, 4).Clip("Lose"), effects);
  s.levelLoseBanner = s.levelLose;
  s.chestOpening = Effect(
      Voices(0.9).Swish(0.6f).Note(0.2, 0.7, 1568, 1, 5).Note(0.3, 0.6, 2093, 0.7f, 5).Clip("ChestOpening"), effects);
  s.lobbyMusic = Effect(Pad("LobbyPad", {{262, 330, 392}, {220, 262, 330}, {175, 220, 262}, {196, 247, 294}}), music);
  s.inGameMusic = Effect(Pad("LevelPad", {{220, 277, 330}, {247, 294, 370}, {196, 247, 294}, {220, 277, 330}}), music);
  return s;
}

std::shared_ptr<AudioService> CreateGameAudioService() {
  auto mixer = std::make_shared<engine::AudioMixer>("GameMixer");
  const auto sound = mixer->AddGroup("Sound");
  const auto effects = mixer->AddGroup("SoundEffects", sound);
  const auto music = mixer->AddGroup("Music");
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
  service.sounds = SynthesizeGameSounds(effects, music);
  const engine::ObjectRef<AudioService> kept(&service);
  return std::shared_ptr<AudioService>(&service, [kept](AudioService*) {
    if (AudioService* alive = kept.get()) engine::Object::Destroy(&alive->gameObject());
  });
}

}  // namespace device::audio

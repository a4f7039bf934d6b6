// Cost of one frame of the sound manager and its audio sources with eight
// sounds playing (a busy moment of the board: pours, chimes and clicks).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "device/sound/sound_manager.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/runtime/game_object.h"
#include "engine/runtime/log.h"
#include "engine/runtime/player_loop.h"

namespace {

using Calmorren::Sound::SoundEffect;
using Calmorren::Sound::SoundManager;

constexpr double kFrame = 1.0 / 60.0;

void BM_SoundManagerFrameWithEightSounds(benchmark::State& state) {
  engine::LogCapture silence;
  engine::PlayerLoop loop;
  auto mixer = std::make_shared<engine::AudioMixer>("Bench");
  const auto group = mixer->AddGroup("SoundEffects");
  mixer->ExposeParameter("SoundEffectsVolume", group);
  mixer->ExposeParameter("MusicVolume", mixer->AddGroup("Music"));
  auto& manager = engine::GameObject::Create("SoundManager")->AddComponent<SoundManager>();
  manager.audioMixer = mixer;
  loop.StepFrame(kFrame);

  // Long loops in four groups (two sounds each, one of them fading), so
  // every frame keeps watching eight tracked sounds.
  std::vector<std::shared_ptr<SoundEffect>> effects;
  for (int i = 0; i < 8; ++i) {
    auto effect = std::make_shared<SoundEffect>("effect" + std::to_string(i));
    effect->audioClip = engine::AudioClip::Tone(effect->name(), 300.0f + 50.0f * i, 2.0, 0.1f);
    effect->mixerGroup = group;
    effect->groupId = "group" + std::to_string(i / 2);
    effect->priorityInGroup = 1;
    effect->behaviourOnPriorityCollision =
        i % 2 == 0 ? SoundEffect::Behaviour::Overlap : SoundEffect::Behaviour::Interrupt;
    effect->set_pitchVariation(0.05f);
    effects.push_back(std::move(effect));
  }
  for (const auto& effect : effects) manager.PlaySoundEffect(effect, {true, 0.5f, 0.5f});

  for (auto _ : state) loop.StepFrame(kFrame);
  state.counters["sources"] = static_cast<double>(manager.audioSourcePool().size());
  std::size_t tracked = 0;
  for (const auto& [name, events] : manager.audioEvents()) tracked += events.size();
  state.counters["tracked"] = static_cast<double>(tracked);
}
BENCHMARK(BM_SoundManagerFrameWithEightSounds);

}  // namespace

/*
 * Plays sounds on the channels of one SDL_mixer device and hands out voices, a channel number
 * paired with a generation, to steer them by. Play gives the channel a new generation and keeps
 * the chunk alive beside it; later calls check the voice with Owns, so one whose channel was
 * reused or stopped does nothing. StopOutput and StartOutput pause and resume the sounds as a
 * group, with held_ listing the voices to resume.
 */
#include "engine/audio/audio_system.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/runtime/log.h"

namespace engine {
namespace {
constexpr int kChannelCount = 32;

// A device's mixing thread sleeps a buffer's length between buffers, and
// closing the device waits for it to wake. Drivers that play nothing (no
// sound card, tests) get short buffers so that the wait stays short; a real
// device keeps the longer buffer it needs to play without gaps.
int BufferSamples() {
  const char* driver = SDL_GetCurrentAudioDriver();
  const std::string name = driver != nullptr ? driver : "";
  return name == "dummy" || name == "disk" ? 128 : 1024;
}

// Clamps first, so a gain outside 0..1 cannot leave the mixer's range: 0.5 gives 64 of 128, and
// 1.7 gives 128.
int MixVolume(float gain) { return static_cast<int>(std::lround(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }
}  // namespace

AudioSystem::AudioSystem(PlayerLoop&) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Warning(std::string("Audio: no sound (") + SDL_GetError() + ")");
    return;
  }
  sdl_audio_ = true;
  if (Mix_OpenAudio(kFrequency, AUDIO_S16SYS, kChannels, BufferSamples()) != 0) {
    Log::Warning(std::string("Audio: no sound (") + Mix_GetError() + ")");
    return;
  }
  Uint16 format = 0;
  if (Mix_QuerySpec(&frequency_, &format, &channels_) == 0 || format != AUDIO_S16SYS) {
    Log::Warning("Audio: no sound (unexpected device format)");
    // Closed here because open_ is still false, and the destructor closes only an open device. The
    // asked-for format then replaces what the query wrote.
    Mix_CloseAudio();
    frequency_ = kFrequency;
    channels_ = kChannels;
    return;
  }
  open_ = true;
  Mix_AllocateChannels(kChannelCount);
  channels_state_.resize(kChannelCount);
}

AudioSystem::~AudioSystem() {
  if (open_) {
    // Channels are halted before their chunks are dropped, as the mixer reads the samples straight
    // from them.
    Mix_HaltChannel(-1);
    channels_state_.clear();
    Mix_CloseAudio();
  }
  if (sdl_audio_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

AudioSystem::Voice AudioSystem::Play(std::shared_ptr<Mix_Chunk> chunk, bool loop, float gain) {
  if (!open_ || !chunk) return {};
  const int channel = Mix_PlayChannel(-1, chunk.get(), loop ? -1 : 0);
  if (channel < 0 || channel >= static_cast<int>(channels_state_.size())) return {};
  Mix_Volume(channel, MixVolume(gain));
  auto& state = channels_state_[static_cast<std::size_t>(channel)];
  // Counts up from 1, so 0 stays the mark of a channel with no sound.
  state.generation = ++last_generation_;
  state.chunk = std::move(chunk);
  const Voice voice{channel, state.generation};
  if (output_stopped_) {
    Mix_Pause(channel);
    Hold(voice);
  }
  return voice;
}

bool AudioSystem::Owns(const Voice& voice) const {
  return open_ && voice.valid() && voice.channel < static_cast<int>(channels_state_.size()) &&
         channels_state_[static_cast<std::size_t>(voice.channel)].generation == voice.generation;
}

void AudioSystem::SetGain(const Voice& voice, float gain) {
  if (Owns(voice)) Mix_Volume(voice.channel, MixVolume(gain));
}

void AudioSystem::Stop(const Voice& voice) {
  if (!Owns(voice)) return;
  Release(voice);
  Mix_HaltChannel(voice.channel);
  // Drops the chunk and sets the generation back to 0, which makes the voice stale.
  channels_state_[static_cast<std::size_t>(voice.channel)] = {};
}

void AudioSystem::Pause(const Voice& voice) {
  if (!Owns(voice)) return;
  // Without this, StartOutput would resume a sound that was paused while the output was stopped.
  Release(voice);
  Mix_Pause(voice.channel);
}

void AudioSystem::Resume(const Voice& voice) {
  if (!Owns(voice)) return;
  if (output_stopped_)
    Hold(voice);
  else
    Mix_Resume(voice.channel);
}

bool AudioSystem::Held(const Voice& voice) const {
  return std::ranges::any_of(
      held_, [&](const Voice& held) { return held.channel == voice.channel && held.generation == voice.generation; });
}

void AudioSystem::Hold(const Voice& voice) {
  if (!Held(voice)) held_.push_back(voice);
}

void AudioSystem::Release(const Voice& voice) {
  // Matches by channel alone, so an entry left by an earlier sound on the channel goes too.
  std::erase_if(held_, [&](const Voice& held) { return held.channel == voice.channel; });
}

void AudioSystem::StopOutput() {
  if (output_stopped_) return;
  output_stopped_ = true;
  for (int channel = 0; channel < static_cast<int>(channels_state_.size()); ++channel) {
    // Mix_Playing counts paused channels as playing, hence the second test: a sound already paused
    // must not be resumed by StartOutput.
    if (Mix_Playing(channel) == 0 || Mix_Paused(channel) != 0) continue;
    Mix_Pause(channel);
    held_.push_back({channel, channels_state_[static_cast<std::size_t>(channel)].generation});
  }
}

void AudioSystem::StartOutput() {
  if (!output_stopped_) return;
  output_stopped_ = false;
  ++output_restarts_;
  for (const Voice& voice : held_)
    if (Owns(voice)) Mix_Resume(voice.channel);
  held_.clear();
}

int AudioSystem::ChannelVolume(const Voice& voice) const { return Owns(voice) ? Mix_Volume(voice.channel, -1) : -1; }

}  // namespace engine

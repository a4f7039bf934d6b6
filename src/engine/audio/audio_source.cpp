/*
 * Plays a main voice and overlapping one-shots through the loop's AudioSystem. The source keeps
 * its own clock: Update adds up unscaled time to decide when the clip or a shot has ended, without
 * asking the mixer. It also passes the current gain on to the voices, so changes of volume, mute
 * or group reach sounds already started. Pause and UnPause act on the main voice alone.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/runtime/player_loop.h"

namespace engine {

// A copy plays nothing yet: only the settings are copied.
AudioSource::AudioSource(const AudioSource& other)
    : ComponentBase<AudioSource>(other),
      clip_(other.clip_),
      group_(other.group_),
      volume_(other.volume_),
      pitch_(other.pitch_),
      loop_(other.loop_),
      mute_(other.mute_),
      play_on_awake_(other.play_on_awake_) {}

// A source can outlive the loop or its audio service; the Try lookups then skip the stopping
// instead of requiring them.
AudioSource::~AudioSource() {
  if (auto* loop = PlayerLoop::TryCurrent()) {
    if (auto* audio = loop->TryService<AudioSystem>()) {
      audio->Stop(voice_);
      for (const auto& shot : one_shots_) audio->Stop(shot.voice);
    }
  }
}

void AudioSource::set_volume(float volume) { volume_ = std::clamp(volume, 0.0f, 1.0f); }
// The lower limit stays above zero because PlayOneShot divides by the pitch.
void AudioSource::set_pitch(float pitch) { pitch_ = std::clamp(pitch, 0.01f, 3.0f); }

float AudioSource::gain() const {
  if (mute_) return 0;
  return volume_ * (group_ ? group_->gain() : 1.0f);
}

void AudioSource::Play() {
  auto& audio = PlayerLoop::Current().Service<AudioSystem>();
  audio.Stop(voice_);
  voice_ = {};
  playing_ = clip_ != nullptr;
  paused_ = false;
  position_ = 0;
  // The pitch is fixed for this playback since the chunk is resampled for it; a later set_pitch
  // takes effect at the next Play.
  playing_pitch_ = pitch_;
  if (playing_) voice_ = audio.Play(clip_->ChunkFor(audio, playing_pitch_), loop_, gain());
}

void AudioSource::Stop() {
  PlayerLoop::Current().Service<AudioSystem>().Stop(voice_);
  voice_ = {};
  playing_ = false;
  paused_ = false;
  position_ = 0;
}

void AudioSource::Pause() {
  if (!playing_ || paused_) return;
  paused_ = true;
  PlayerLoop::Current().Service<AudioSystem>().Pause(voice_);
}

void AudioSource::UnPause() {
  if (!paused_) return;
  paused_ = false;
  PlayerLoop::Current().Service<AudioSystem>().Resume(voice_);
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volume_scale) {
  if (!clip) return;
  auto& audio = PlayerLoop::Current().Service<AudioSystem>();
  const float scale = std::max(0.0f, volume_scale);
  // The remaining time is in real seconds: a 2-second clip at pitch 0.5 lasts 4.
  one_shots_.push_back(
      OneShot{audio.Play(clip->ChunkFor(audio, pitch_), false, gain() * scale), scale, clip->length() / pitch_});
}

void AudioSource::Awake() {
  if (play_on_awake_) Play();
}

void AudioSource::Update() {
  auto& audio = PlayerLoop::Current().Service<AudioSystem>();
  const double dt = PlayerLoop::Current().time().unscaled_delta_time();
  const float current = gain();
  if (playing_ && !paused_) {
    // position_ is in clip seconds: a 0.1 s frame at pitch 2 advances it by 0.2.
    position_ += dt * playing_pitch_;
    const double length = clip_->length();
    // An empty clip must not reach the wrapping loop, which would never end; it takes the other
    // branch and stops.
    if (loop_ && length > 0) {
      while (position_ >= length) position_ -= length;
    } else if (position_ >= length) {
      Stop();
    }
    audio.SetGain(voice_, current);
  }
  for (auto& shot : one_shots_) {
    shot.remaining -= dt;
    audio.SetGain(shot.voice, current * shot.scale);
  }
  std::erase_if(one_shots_, [](const OneShot& s) { return s.remaining <= 0; });
}

void AudioSource::OnDisable() {
  Stop();
  auto& audio = PlayerLoop::Current().Service<AudioSystem>();
  for (const auto& shot : one_shots_) audio.Stop(shot.voice);
  one_shots_.clear();
}

}  // namespace engine

#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_system.h"
#include "engine/runtime/component.h"

namespace engine {

// Plays a clip on the loop's sound device, routed through a mixer group.
// Play time runs on unscaled time, so pausing the game does not stop sound;
// a sound ends after its length divided by its pitch. The gain (volume ×
// the group's gain, 0 when muted) follows changes every frame.
class AudioSource : public ComponentBase<AudioSource> {
 public:
  AudioSource() = default;
  AudioSource(const AudioSource& other);
  ~AudioSource() override;

  [[nodiscard]] const std::shared_ptr<AudioClip>& clip() const { return clip_; }
  void set_clip(std::shared_ptr<AudioClip> clip) { clip_ = std::move(clip); }
  [[nodiscard]] const std::shared_ptr<AudioMixerGroup>& outputAudioMixerGroup() const { return group_; }
  void set_outputAudioMixerGroup(std::shared_ptr<AudioMixerGroup> group) { group_ = std::move(group); }

  [[nodiscard]] float volume() const { return volume_; }
  void set_volume(float volume);
  // Playback speed; a changed pitch applies from the next Play.
  [[nodiscard]] float pitch() const { return pitch_; }
  void set_pitch(float pitch);
  [[nodiscard]] bool loop() const { return loop_; }
  void set_loop(bool loop) { loop_ = loop; }
  [[nodiscard]] bool mute() const { return mute_; }
  void set_mute(bool mute) { mute_ = mute; }
  [[nodiscard]] bool playOnAwake() const { return play_on_awake_; }
  void set_playOnAwake(bool play) { play_on_awake_ = play; }

  void Play();
  void Stop();
  void Pause();
  void UnPause();
  // Plays a clip once over whatever plays (not stopped by Stop's caller).
  void PlayOneShot(std::shared_ptr<AudioClip> clip, float volume_scale = 1.0f);

  [[nodiscard]] bool isPlaying() const { return playing_ && !paused_; }
  // Seconds into the clip.
  [[nodiscard]] double time() const { return position_; }
  // The gain the device plays this source's clip at now.
  [[nodiscard]] float gain() const;
  // For tests and meters: the current voice of the main clip.
  [[nodiscard]] const AudioSystem::Voice& voice() const { return voice_; }

 protected:
  void Awake() override;
  void Update() override;
  void OnDisable() override;

 private:
  struct OneShot {
    AudioSystem::Voice voice;
    float scale;
    double remaining;
  };

  std::shared_ptr<AudioClip> clip_;
  std::shared_ptr<AudioMixerGroup> group_;
  float volume_ = 1;
  float pitch_ = 1;
  bool loop_ = false;
  bool mute_ = false;
  bool play_on_awake_ = false;

  bool playing_ = false;
  bool paused_ = false;
  double position_ = 0;
  float playing_pitch_ = 1;
  AudioSystem::Voice voice_;
  std::vector<OneShot> one_shots_;
};

}  // namespace engine

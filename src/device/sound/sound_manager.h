#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "device/sound/sound_effect.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/runtime/component.h"
#include "engine/runtime/event.h"
#include "engine/runtime/object_ref.h"

namespace Calmorren::Sound {

// How a player asks for an effect.
struct SoundEffectData {
  bool Loop = false;
  float FadeInDuration = 0;  // seconds; 0 starts abruptly
  float FadeOutDuration = 0;
};

// Plays effects on pooled audio sources, keeps the sound and music
// switches in the preferences as volumes of two mixer parameters, and
// arbitrates the sounds of one group by priority. One per run.
class SoundManager : public engine::ComponentBase<SoundManager> {
 public:
  static constexpr const char* SoundEnabledPrefsKey = "KVR_SoundManager_SoundEnabled";
  static constexpr const char* MusicEnabledPrefsKey = "KVR_SoundManager_MusicEnabled";
  static constexpr float kOnDecibels = 0;
  static constexpr float kOffDecibels = -80;

  struct AudioEvent {
    std::string GroupId;
    std::shared_ptr<SoundEffect> Effect;
    engine::ObjectRef<engine::AudioSource> Source;
    float FadeInDuration = 0;
    float FadeOutDuration = 0;
    bool IsMuted = false;
  };

  SoundManager() = default;
  // A copy takes the settings, not the sounds playing.
  SoundManager(const SoundManager& other);

  [[nodiscard]] bool SoundEnabled() const { return soundEnabled_; }
  [[nodiscard]] bool MusicEnabled() const { return musicEnabled_; }
  // Stores the switch, saves the preferences at once, applies the volumes.
  void SetSoundEnabled(bool enabled);
  void SetMusicEnabled(bool enabled);

  void PlaySoundEffect(const std::shared_ptr<SoundEffect>& effect, const SoundEffectData& data);
  void PauseSoundEffect(const SoundEffect& effect);
  void StopSoundEffect(const SoundEffect& effect);

  // Scene settings; may be left unset (no mixer: effects are simply not
  // started while sound is off).
  std::shared_ptr<engine::AudioMixer> audioMixer;
  std::string soundEffectsVolume = "SoundEffectsVolume";
  std::string musicVolume = "MusicVolume";
  std::shared_ptr<engine::AudioMixerGroup> fallbackAudioGroup;
  float muteOnInterruptDuration = 0.15f;

  // For tests and meters.
  [[nodiscard]] const std::vector<engine::AudioSource*>& audioSourcePool() const { return audioSourcePool_; }
  [[nodiscard]] const std::map<std::string, std::vector<std::shared_ptr<AudioEvent>>>& audioEvents() const {
    return audioEvents_;
  }

 protected:
  // Called at the end of the manager's start; the game's audio service
  // fills it.
  virtual void OnStart() {}

  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  struct Fade {
    float from;
    float to;
    float duration;
    float elapsed = 0;
    bool stopAtEnd = false;
  };

  bool ReadSwitch(const char* key);
  void WriteSwitch(const char* key, bool enabled);
  void ApplyVolumes();
  engine::AudioSource& TakeSource();
  std::shared_ptr<engine::AudioMixerGroup> RouteOf(const std::shared_ptr<engine::AudioMixerGroup>& group) const;
  void StartClip(AudioEvent& event);
  // Ends the routine of an event whose sound stopped; false while it plays.
  bool Finish(const std::shared_ptr<AudioEvent>& event);
  std::shared_ptr<AudioEvent> FindEvent(const SoundEffect& effect) const;
  void FadeTo(engine::AudioSource& source, float to, float duration, bool stopAtEnd = false);
  void Mute(AudioEvent& event);
  void Unmute(AudioEvent& event);
  void RunFades(float delta);

  bool musicEnabled_ = true;
  bool soundEnabled_ = true;
  std::vector<engine::AudioSource*> audioSourcePool_;
  std::map<std::string, std::vector<std::shared_ptr<AudioEvent>>> audioEvents_;
  std::vector<std::shared_ptr<AudioEvent>> routines_;
  // Update's buffers, kept between frames.
  std::vector<std::shared_ptr<AudioEvent>> watching_;
  std::vector<std::shared_ptr<AudioEvent>> finished_;
  std::map<engine::AudioSource*, Fade> fades_;
  engine::Subscription configurationChanged_;
};

// The event of a group that the others yield to: the highest priority
// above 0, the last added among equals, else the first.
[[nodiscard]] std::shared_ptr<SoundManager::AudioEvent> LeadingEvent(
    const std::vector<std::shared_ptr<SoundManager::AudioEvent>>& events);

}  // namespace Calmorren::Sound

/*
 * Plays effects on a pool of audio sources and settles conflicts within a group. A grouped sound
 * becomes an event held in audioEvents_ for arbitration and in routines_ for watching; Update
 * advances the fades, then drops events whose source has stopped and brings the group's leading
 * sound back. Mute, unmute and fade-out all go through fades_, which holds at most one fade per
 * source.
 */
#include "device/sound/sound_manager.h"

#include <algorithm>

#include "engine/audio/audio_system.h"
#include "engine/prefs/player_prefs.h"
#include "engine/runtime/game_object.h"
#include "engine/runtime/player_loop.h"
#include "engine/runtime/random.h"

namespace Calmorren::Sound {
namespace {

constexpr std::size_t kGroupCapacity = 8;

// Agrees with the group PlaySoundEffect gives a looping effect, so FindEvent can find a loop that
// has no group id.
const std::string& GroupOf(const SoundEffect& effect) {
  return effect.groupId.empty() ? effect.name() : effect.groupId;
}

}  // namespace

std::shared_ptr<SoundManager::AudioEvent> LeadingEvent(
    const std::vector<std::shared_ptr<SoundManager::AudioEvent>>& events) {
  std::shared_ptr<SoundManager::AudioEvent> leading;
  int best = 0;
  // Walks from the newest, and the strict comparison keeps the first hit: priorities 2, 5, 5, 0
  // give the third event. With none above 0, the oldest leads.
  for (auto it = events.rbegin(); it != events.rend(); ++it) {
    if ((*it)->Effect->priorityInGroup > best) {
      best = (*it)->Effect->priorityInGroup;
      leading = *it;
    }
  }
  if (!leading && !events.empty()) leading = events.front();
  return leading;
}

SoundManager::SoundManager(const SoundManager& other)
    : ComponentBase<SoundManager>(other),
      audioMixer(other.audioMixer),
      soundEffectsVolume(other.soundEffectsVolume),
      musicVolume(other.musicVolume),
      fallbackAudioGroup(other.fallbackAudioGroup),
      muteOnInterruptDuration(other.muteOnInterruptDuration) {}

bool SoundManager::ReadSwitch(const char* key) {
  // A missing key reads as on, and a stored value other than 1 as off; the result is written back
  // as 1 or 0.
  const bool enabled = engine::PlayerPrefs::GetInt(key, 1) == 1;
  WriteSwitch(key, enabled);
  return enabled;
}

void SoundManager::WriteSwitch(const char* key, bool enabled) {
  engine::PlayerPrefs::SetInt(key, enabled ? 1 : 0);
  engine::PlayerPrefs::Save();
}

void SoundManager::Awake() {
  soundEnabled_ = ReadSwitch(SoundEnabledPrefsKey);
  ApplyVolumes();
  musicEnabled_ = ReadSwitch(MusicEnabledPrefsKey);
  ApplyVolumes();
}

void SoundManager::Start() {
  ApplyVolumes();
  configurationChanged_ = engine::Subscription(engine::PlayerLoop::Current().audio_configuration_changed(),
                                                     std::function<void(bool)>([this](bool) { ApplyVolumes(); }));
  OnStart();
}

void SoundManager::SetSoundEnabled(bool enabled) {
  soundEnabled_ = enabled;
  WriteSwitch(SoundEnabledPrefsKey, enabled);
  ApplyVolumes();
}

void SoundManager::SetMusicEnabled(bool enabled) {
  musicEnabled_ = enabled;
  WriteSwitch(MusicEnabledPrefsKey, enabled);
  ApplyVolumes();
}

void SoundManager::ApplyVolumes() {
  if (!audioMixer) return;
  audioMixer->SetFloat(soundEffectsVolume, soundEnabled_ ? kOnDecibels : kOffDecibels);
  audioMixer->SetFloat(musicVolume, musicEnabled_ ? kOnDecibels : kOffDecibels);
}

// Reuses the first source that is not playing, else adds a child object with a new one. The pool
// only grows, up to the largest number of sounds playing at once.
engine::AudioSource& SoundManager::TakeSource() {
  for (engine::AudioSource* source : audioSourcePool_) {
    if (source->isPlaying()) continue;
    // A paused sound's event lets go of its source, so it ends next frame
    // instead of following the new sound.
    for (const auto& event : routines_)
      if (event->Source.get() == source) event->Source.reset();
    return *source;
  }
  engine::GameObject* child = engine::GameObject::Create("AudioSource", &transform());
  auto& source = child->AddComponent<engine::AudioSource>();
  source.set_playOnAwake(false);
  audioSourcePool_.push_back(&source);
  return source;
}

std::shared_ptr<engine::AudioMixerGroup> SoundManager::RouteOf(
    const std::shared_ptr<engine::AudioMixerGroup>& group) const {
  if (!audioMixer || !group) return group;
  // An effect from an asset bundle brings its own copy of the group.
  const auto matching = audioMixer->FindMatchingGroups(group->name());
  // A group belonging to this mixer is kept; a foreign one is replaced by the mixer's first match
  // of that name, or by the fallback, which may be null.
  if (std::find(matching.begin(), matching.end(), group) != matching.end()) return group;
  return matching.empty() ? fallbackAudioGroup : matching.front();
}

void SoundManager::PlaySoundEffect(const std::shared_ptr<SoundEffect>& effect, const SoundEffectData& data) {
  // With a mixer, sounds start even while sound is off, just at -80 dB, so a running loop becomes
  // audible when the switch is turned on.
  if (!effect || (!audioMixer && !soundEnabled_)) return;
  std::string group = effect->groupId;
  if (data.Loop && group.empty()) group = effect->name();
  // The group decides first: a sound it refuses takes no source, so a
  // paused sound keeps its own.
  std::shared_ptr<AudioEvent> interrupted;
  if (const auto playing = audioEvents_.find(group); !group.empty() && playing != audioEvents_.end()) {
    const auto leading = LeadingEvent(playing->second);
    // Against a leading priority of 3, a new sound of 2 is dropped, while 3 or 5 follows its own
    // behaviour. The leader is never null here, because Finish removes a group together with its
    // last event.
    if (effect->priorityInGroup < leading->Effect->priorityInGroup) return;
    switch (effect->behaviourOnPriorityCollision) {
      case SoundEffect::Behaviour::DoNotPlay: return;
      case SoundEffect::Behaviour::Interrupt: interrupted = leading; break;
      case SoundEffect::Behaviour::Overlap: break;
    }
  }

  engine::AudioSource& source = TakeSource();
  source.set_loop(data.Loop);
  auto event = std::make_shared<AudioEvent>(AudioEvent{group, effect, engine::ObjectRef<engine::AudioSource>(&source),
                                                       data.FadeInDuration, data.FadeOutDuration, false});
  source.set_clip(effect->audioClip);
  const float variation = effect->pitchVariation();
  // A variation of 0.2 gives a pitch between 0.8 and 1.2.
  source.set_pitch(1 + (variation > 0 ? engine::Random::Range(-variation, variation) : 0.0f));
  source.set_outputAudioMixerGroup(RouteOf(effect->mixerGroup));
  // A sound without a group is not recorded: it is not arbitrated, and Update does not watch it.
  if (group.empty()) {
    StartClip(*event);
    return;
  }
  if (interrupted) Mute(*interrupted);
  auto& events = audioEvents_[group];
  if (events.empty()) events.reserve(kGroupCapacity);
  events.push_back(event);
  StartClip(*event);
  routines_.push_back(event);
}

void SoundManager::StartClip(AudioEvent& event) {
  engine::AudioSource& source = *event.Source;
  // A fade left from the source's previous sound would go on changing the volume, or even stop the
  // new clip.
  fades_.erase(&source);
  if (event.FadeInDuration <= 0) {
    source.set_volume(1);
    source.Play();
    return;
  }
  source.set_volume(0);
  source.Play();
  FadeTo(source, 1, event.FadeInDuration);
}

bool SoundManager::Finish(const std::shared_ptr<AudioEvent>& event) {
  // An event that has lost its source counts as ended.
  if (event->Source && event->Source->isPlaying()) return false;
  const auto it = audioEvents_.find(event->GroupId);
  if (it == audioEvents_.end()) return true;
  std::erase(it->second, event);
  if (event->IsMuted) Unmute(*event);
  if (it->second.empty()) {
    audioEvents_.erase(it);
  } else if (const auto leading = LeadingEvent(it->second)) {
    Unmute(*leading);
  }
  return true;
}

void SoundManager::Update() {
  // Fades run first, so a sound stopped by its fade-out is finished in the same frame. Unscaled
  // time makes them independent of the game's time scale.
  RunFades(static_cast<float>(engine::PlayerLoop::Current().time().unscaled_delta_time()));
  // Routines started during this pass begin watching next frame.
  watching_.assign(routines_.begin(), routines_.end());
  for (const auto& event : watching_)
    if (Finish(event)) finished_.push_back(event);
  std::erase_if(routines_,
                [&](const auto& e) { return std::find(finished_.begin(), finished_.end(), e) != finished_.end(); });
  watching_.clear();
  finished_.clear();
}

std::shared_ptr<SoundManager::AudioEvent> SoundManager::FindEvent(const SoundEffect& effect) const {
  const auto it = audioEvents_.find(GroupOf(effect));
  if (it == audioEvents_.end()) return nullptr;
  for (const auto& event : it->second)
    if (event->Effect->name() == effect.name()) return event;
  return nullptr;
}

void SoundManager::PauseSoundEffect(const SoundEffect& effect) {
  if (const auto event = FindEvent(effect); event && event->Source) event->Source->Pause();
}

void SoundManager::StopSoundEffect(const SoundEffect& effect) {
  const auto event = FindEvent(effect);
  if (!event || !event->Source) return;
  // Only the source is stopped here; the event stays in its group until Update finishes it.
  if (event->FadeOutDuration <= 0) {
    fades_.erase(event->Source.get());
    event->Source->Stop();
  } else {
    FadeTo(*event->Source, 0, event->FadeOutDuration, true);
  }
}

void SoundManager::FadeTo(engine::AudioSource& source, float to, float duration, bool stopAtEnd) {
  const auto it = fades_.find(&source);
  // A fade that ends in a stop is not turned back by a mute or an unmute.
  if (it != fades_.end() && it->second.stopAtEnd && !stopAtEnd) return;
  // Starts from the present volume, so turning around midway makes no jump: a mute that reached
  // 0.4 is undone from 0.4 to 1.
  fades_.insert_or_assign(&source, Fade{source.volume(), to, duration, 0, stopAtEnd});
}

void SoundManager::Mute(AudioEvent& event) {
  event.IsMuted = true;
  if (event.Source) FadeTo(*event.Source, 0, muteOnInterruptDuration);
}

void SoundManager::Unmute(AudioEvent& event) {
  event.IsMuted = false;
  if (event.Source) FadeTo(*event.Source, 1, muteOnInterruptDuration);
}

void SoundManager::RunFades(float delta) {
  for (auto it = fades_.begin(); it != fades_.end();) {
    engine::AudioSource& source = *it->first;
    Fade& fade = it->second;
    fade.elapsed += delta;
    // Muting from 1 to 0 over 0.15 s, 0.05 s in, gives t = 1/3 and a volume of about 0.67. A
    // duration of 0 or less reaches the target on the first pass.
    const float t = fade.duration > 0 ? std::min(1.0f, fade.elapsed / fade.duration) : 1.0f;
    source.set_volume(fade.from + (fade.to - fade.from) * t);
    if (t < 1) {
      ++it;
      continue;
    }
    if (fade.stopAtEnd) source.Stop();
    it = fades_.erase(it);
  }
}

}  // namespace Calmorren::Sound

/*
 * Works out the gain of a bus and finds and sets buses by name. Groups link upward to their
 * parents, and both gain() and PathOf walk that chain. No gain is stored, so a volume change shows
 * in the next gain() call on the group or its descendants. Exposed parameters share ownership of
 * the groups they set.
 */
#include "engine/audio/audio_mixer.h"

#include <cmath>

namespace engine {
namespace {
constexpr float kSilenceDb = -80.0f;
}

// 0 dB gives 1 and -20 dB gives 0.1; from the floor down the result is exactly 0, not merely
// small.
float DecibelsToGain(float db) { return db <= kSilenceDb ? 0.0f : std::pow(10.0f, db / 20.0f); }

float GainToDecibels(float gain) { return gain <= 0 ? kSilenceDb : std::max(kSilenceDb, 20.0f * std::log10(gain)); }

float AudioMixerGroup::gain() const {
  float g = DecibelsToGain(volume_db_);
  // Multiplying gains adds decibels: -20 under a parent at -20 gives 0.01. One silent ancestor
  // silences the group.
  for (const AudioMixerGroup* p = parent_.get(); p != nullptr; p = p->parent_.get()) g *= DecibelsToGain(p->volume_db_);
  return g;
}

AudioMixer::AudioMixer(std::string name) : name_(std::move(name)) {
  groups_.push_back(std::make_shared<AudioMixerGroup>("Master", nullptr));
}

std::shared_ptr<AudioMixerGroup> AudioMixer::AddGroup(std::string name, std::shared_ptr<AudioMixerGroup> parent) {
  auto group = std::make_shared<AudioMixerGroup>(std::move(name), parent ? std::move(parent) : master());
  groups_.push_back(group);
  return group;
}

std::string AudioMixer::PathOf(const AudioMixerGroup& group) {
  std::string path = group.name();
  for (const AudioMixerGroup* p = group.parent().get(); p != nullptr; p = p->parent().get())
    path = p->name() + "/" + path;
  return path;
}

std::vector<std::shared_ptr<AudioMixerGroup>> AudioMixer::FindMatchingGroups(std::string_view path) const {
  std::vector<std::shared_ptr<AudioMixerGroup>> out;
  for (const auto& group : groups_) {
    const std::string full = PathOf(*group);
    // A partial match must start at a segment border: "Pads" finds "Master/Music/Pads", "ads" does
    // not.
    if (full == path ||
        (full.size() > path.size() && full.ends_with(path) && full[full.size() - path.size() - 1] == '/'))
      out.push_back(group);
  }
  return out;
}

void AudioMixer::ExposeParameter(std::string name, std::shared_ptr<AudioMixerGroup> group) {
  // Read before the group is moved away below. Exposing a name again replaces both its group and
  // its default.
  const float value = group->volume_db();
  parameters_[std::move(name)] = Parameter{std::move(group), value};
}

bool AudioMixer::SetFloat(std::string_view name, float db) {
  const auto it = parameters_.find(name);
  if (it == parameters_.end()) return false;
  it->second.group->set_volume_db(db);
  return true;
}

bool AudioMixer::GetFloat(std::string_view name, float& db) const {
  const auto it = parameters_.find(name);
  if (it == parameters_.end()) return false;
  db = it->second.group->volume_db();
  return true;
}

bool AudioMixer::ClearFloat(std::string_view name) {
  const auto it = parameters_.find(name);
  if (it == parameters_.end()) return false;
  it->second.group->set_volume_db(it->second.default_db);
  return true;
}

}  // namespace engine

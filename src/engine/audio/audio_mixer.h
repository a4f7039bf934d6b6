#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A bus of a mixer: its volume in dB applies to every sound routed to it
// and to its child groups.
class AudioMixerGroup {
 public:
  AudioMixerGroup(std::string name, std::shared_ptr<AudioMixerGroup> parent)
      : name_(std::move(name)), parent_(std::move(parent)) {}

  [[nodiscard]] const std::string& name() const { return name_; }
  [[nodiscard]] const std::shared_ptr<AudioMixerGroup>& parent() const { return parent_; }
  [[nodiscard]] float volume_db() const { return volume_db_; }
  void set_volume_db(float db) { volume_db_ = db; }
  // The linear gain of this group and its ancestors.
  [[nodiscard]] float gain() const;

 private:
  std::string name_;
  std::shared_ptr<AudioMixerGroup> parent_;
  float volume_db_ = 0;
};

// dB ↔ linear gain; -80 dB and below is silence.
[[nodiscard]] float DecibelsToGain(float db);
[[nodiscard]] float GainToDecibels(float gain);

// Groups under a "Master" group, and parameters exposed by name that set a
// group's volume in dB.
class AudioMixer {
 public:
  explicit AudioMixer(std::string name);

  [[nodiscard]] const std::string& name() const { return name_; }
  [[nodiscard]] const std::shared_ptr<AudioMixerGroup>& master() const { return groups_.front(); }
  // A new group under `parent` (the master when null).
  std::shared_ptr<AudioMixerGroup> AddGroup(std::string name, std::shared_ptr<AudioMixerGroup> parent = nullptr);
  // Groups whose path ("Master/Music/Pads") ends with `path`.
  [[nodiscard]] std::vector<std::shared_ptr<AudioMixerGroup>> FindMatchingGroups(std::string_view path) const;

  // Names a group's volume; its current value becomes the default.
  void ExposeParameter(std::string name, std::shared_ptr<AudioMixerGroup> group);
  // False for a name that is not exposed.
  bool SetFloat(std::string_view name, float db);
  bool GetFloat(std::string_view name, float& db) const;
  // Back to the value it had when exposed.
  bool ClearFloat(std::string_view name);

 private:
  struct Parameter {
    std::shared_ptr<AudioMixerGroup> group;
    float default_db;
  };
  [[nodiscard]] static std::string PathOf(const AudioMixerGroup& group);

  std::string name_;
  std::vector<std::shared_ptr<AudioMixerGroup>> groups_;
  std::map<std::string, Parameter, std::less<>> parameters_;
};

}  // namespace engine

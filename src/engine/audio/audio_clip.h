#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

struct Mix_Chunk;

namespace engine {

class AudioSystem;

// Sound data: 16-bit samples interleaved by channel at a sample rate.
// Clips come from WAV files (read into the device's format) or are
// generated (tones, synthesised effects). A clip in the device's format
// plays its own samples; any other is converted once for playback.
class AudioClip {
 public:
  AudioClip(std::string name, std::vector<std::int16_t> samples, int channels, int frequency);
  ~AudioClip();
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  // Samples in [-1, 1] (clamped), interleaved by channel.
  static std::shared_ptr<AudioClip> Create(std::string name, const std::vector<float>& samples, int channels,
                                           int frequency);
  // A sine tone with short fades at both ends (no clicks), mono.
  static std::shared_ptr<AudioClip> Tone(std::string name, float hertz, double seconds, float amplitude,
                                         int frequency = 44100);
  // Reads a WAV file into the device's format (a 16-bit PCM file already in
  // it is read as it is); null (and a logged warning) when it cannot be
  // read. With no sound device the clip is empty.
  static std::shared_ptr<AudioClip> Load(AudioSystem& audio, const std::filesystem::path& file);

  [[nodiscard]] const std::string& name() const { return name_; }
  [[nodiscard]] int channels() const { return channels_; }
  [[nodiscard]] int frequency() const { return frequency_; }
  [[nodiscard]] std::size_t samples() const { return channels_ > 0 ? data_->size() / channels_ : 0; }
  [[nodiscard]] double length() const;
  [[nodiscard]] const std::vector<std::int16_t>& data() const { return *data_; }

  // The clip in the device's format played `pitch` times faster (pitch is
  // kept to hundredths); null when there is no sound or no data. Another
  // pitch than 1 is resampled for each call: it lives only while it plays.
  [[nodiscard]] std::shared_ptr<Mix_Chunk> ChunkFor(const AudioSystem& audio, float pitch) const;

 private:
  std::string name_;
  std::shared_ptr<const std::vector<std::int16_t>> data_;
  int channels_;
  int frequency_;
  mutable std::shared_ptr<Mix_Chunk> chunk_;  // at pitch 1
};

// Linear resampling of interleaved 16-bit samples to another rate and
// channel count, `speed` times faster (a higher pitch and a shorter sound).
[[nodiscard]] std::vector<std::int16_t> Resample(const std::vector<std::int16_t>& samples, int channels, int frequency,
                                                 int out_channels, int out_frequency, float speed);

}  // namespace engine

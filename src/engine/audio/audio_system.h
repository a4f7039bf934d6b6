#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/runtime/player_loop.h"

struct Mix_Chunk;

namespace engine {

// The loop's sound device, opened through SDL_mixer on first use. A device
// that cannot be opened means "no sound": everything else keeps working and
// plays silently.
class AudioSystem {
 public:
  // A sound started on a mixer channel; stale once the channel is reused.
  struct Voice {
    int channel = -1;
    std::uint64_t generation = 0;
    [[nodiscard]] bool valid() const { return channel >= 0; }
  };

  // The format the device is asked for (16-bit samples), which the game's
  // sounds ship in so that loading them is a read.
  static constexpr int kFrequency = 44100;
  static constexpr int kChannels = 2;

  explicit AudioSystem(PlayerLoop& loop);
  ~AudioSystem();
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  [[nodiscard]] bool available() const { return open_; }
  // The device's format; 44100 Hz stereo when there is no device.
  [[nodiscard]] int frequency() const { return frequency_; }
  [[nodiscard]] int channels() const { return channels_; }

  // Plays `chunk` (in the device's format) at `gain` (0..1), looping for
  // ever when asked. Returns an invalid voice when there is no sound.
  Voice Play(std::shared_ptr<Mix_Chunk> chunk, bool loop, float gain);
  void SetGain(const Voice& voice, float gain);
  void Stop(const Voice& voice);
  void Pause(const Voice& voice);
  void Resume(const Voice& voice);
  // The channel's mixer volume (0..128), or -1 for a stale voice.
  [[nodiscard]] int ChannelVolume(const Voice& voice) const;

 private:
  [[nodiscard]] bool Owns(const Voice& voice) const;

  bool open_ = false;
  bool sdl_audio_ = false;
  int frequency_ = kFrequency;
  int channels_ = kChannels;
  std::uint64_t last_generation_ = 0;
  struct Channel {
    std::uint64_t generation = 0;
    std::shared_ptr<Mix_Chunk> chunk;  // kept while it may be playing
  };
  std::vector<Channel> channels_state_;
};

}  // namespace engine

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

  // Stops the output and starts it again, as a phone's player does around
  // an app in front that took the sound (a full-screen ad): the sounds
  // playing at the stop are held, and so is one started meanwhile, and the
  // start plays them on from where they were; a sound paused or resumed
  // meanwhile keeps that for the start. A second stop or start does nothing.
  void StopOutput();
  void StartOutput();
  [[nodiscard]] bool output_stopped() const { return output_stopped_; }
  // The starts after a stop, this run.
  [[nodiscard]] int output_restarts() const { return output_restarts_; }

 private:
  [[nodiscard]] bool Owns(const Voice& voice) const;
  // Whether `voice` waits for the output's start.
  [[nodiscard]] bool Held(const Voice& voice) const;
  void Hold(const Voice& voice);
  void Release(const Voice& voice);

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
  bool output_stopped_ = false;
  int output_restarts_ = 0;
  // The voices the output's start plays on.
  std::vector<Voice> held_;
};

}  // namespace engine

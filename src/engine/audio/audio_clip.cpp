/*
 * Turns sound data into chunks SDL_mixer can play. Samples come from floats, a generated tone or a
 * WAV file and are held as shared 16-bit data that no longer changes. ChunkFor wraps that data
 * directly when format and pitch fit the device, and otherwise sends it through Resample. Load
 * converts a file to the device's format up front, so its clip needs no second copy at pitch 1.
 * Each chunk keeps its samples alive, so it may outlast the clip it came from.
 */
#include "engine/audio/audio_clip.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>

#include "engine/audio/audio_system.h"
#include "engine/audio/pcm_wav.h"
#include "engine/runtime/log.h"
#include "engine/runtime/math.h"

namespace engine {
namespace {

// Scaling by 32767 on both sides keeps the range symmetric: -1 gives -32767, 0.5 gives 16384, and
// -32768 is never produced.
std::int16_t ToSample(float v) { return static_cast<std::int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f)); }

// A chunk over samples it shares, which live as long as the chunk.
std::shared_ptr<Mix_Chunk> ChunkOver(std::shared_ptr<const std::vector<std::int16_t>> samples) {
  struct Shared {
    Mix_Chunk chunk;
    std::shared_ptr<const std::vector<std::int16_t>> samples;
  };
  auto shared = std::make_shared<Shared>();
  // The mixer only reads a chunk's buffer.
  shared->chunk.abuf = reinterpret_cast<Uint8*>(const_cast<std::int16_t*>(samples->data()));
  shared->chunk.alen = static_cast<Uint32>(samples->size() * sizeof(std::int16_t));
  // Zero marks the buffer as not the mixer's to free; the vector releases it.
  shared->chunk.allocated = 0;
  shared->chunk.volume = MIX_MAX_VOLUME;
  shared->samples = std::move(samples);
  // The result points at the chunk but counts references to the whole Shared, so the last user of
  // the chunk also releases the samples.
  return std::shared_ptr<Mix_Chunk>(shared, &shared->chunk);
}

struct WavSamples {
  std::vector<std::int16_t> data;
  int channels;
  int frequency;
};

// A WAV file's samples in its own channels and rate, as 16-bit.
std::optional<WavSamples> ReadWav(const std::filesystem::path& file) {
  // Compressed sounds fill their last block up: the fact chunk's count is
  // where the sound ends.
  SDL_SetHint(SDL_HINT_WAVE_FACT_CHUNK, "truncate");
  SDL_AudioSpec wav{};
  Uint8* buffer = nullptr;
  Uint32 length = 0;
  if (SDL_LoadWAV(file.string().c_str(), &wav, &buffer, &length) == nullptr) return std::nullopt;
  // Frees SDL's buffer on every return below.
  const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> held(buffer, SDL_FreeWAV);
  SDL_AudioCVT cvt{};
  if (SDL_BuildAudioCVT(&cvt, wav.format, wav.channels, wav.freq, AUDIO_S16SYS, wav.channels, wav.freq) < 0)
    return std::nullopt;
  // SDL converts in place and the data may grow by up to len_mult, so the buffer is sized for the
  // largest stage: 1000 bytes of 8-bit samples become 2000 bytes.
  std::vector<Uint8> bytes(static_cast<std::size_t>(length) * std::max(1, cvt.len_mult));
  std::memcpy(bytes.data(), buffer, length);
  cvt.buf = bytes.data();
  cvt.len = static_cast<int>(length);
  if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) return std::nullopt;
  // len_cvt is filled in only by a conversion; when none was needed, the input length is the
  // result.
  const auto converted = static_cast<std::size_t>(cvt.needed ? cvt.len_cvt : cvt.len);
  WavSamples samples{std::vector<std::int16_t>(converted / sizeof(std::int16_t)), wav.channels, wav.freq};
  std::memcpy(samples.data.data(), bytes.data(), samples.data.size() * sizeof(std::int16_t));
  return samples;
}

}  // namespace

// Channels and rate are raised to at least 1, so length() and samples() never divide by zero.
AudioClip::AudioClip(std::string name, std::vector<std::int16_t> samples, int channels, int frequency)
    : name_(std::move(name)),
      data_(std::make_shared<const std::vector<std::int16_t>>(std::move(samples))),
      channels_(std::max(1, channels)),
      frequency_(std::max(1, frequency)) {}

AudioClip::~AudioClip() = default;

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, const std::vector<float>& samples, int channels,
                                             int frequency) {
  std::vector<std::int16_t> data(samples.size());
  std::transform(samples.begin(), samples.end(), data.begin(), ToSample);
  return std::make_shared<AudioClip>(std::move(name), std::move(data), channels, frequency);
}

std::shared_ptr<AudioClip> AudioClip::Tone(std::string name, float hertz, double seconds, float amplitude,
                                           int frequency) {
  // A negative duration gives an empty clip; 0.5 seconds at 44100 gives 22050 samples.
  const auto count = static_cast<std::size_t>(std::max(0.0, seconds) * frequency);
  // The fade lasts 5 ms, 220 samples at 44100, but at most half the tone, so the two fades never
  // overlap.
  const std::size_t fade = std::min<std::size_t>(count / 2, static_cast<std::size_t>(frequency / 200));
  std::vector<float> samples(count);
  for (std::size_t i = 0; i < count; ++i) {
    float envelope = 1.0f;
    // The smallest of full level, rise and fall wins, which makes the first and last samples zero.
    // With fewer than two samples fade is 0 and the division is skipped.
    if (fade > 0) envelope = std::min({1.0f, static_cast<float>(i) / fade, static_cast<float>(count - 1 - i) / fade});
    samples[i] = amplitude * envelope * std::sin(2.0f * kPi * hertz * static_cast<float>(i) / frequency);
  }
  return Create(std::move(name), samples, 1, frequency);
}

std::shared_ptr<AudioClip> AudioClip::Load(AudioSystem& audio, const std::filesystem::path& file) {
  std::string name = file.stem().string();
  if (!std::filesystem::is_regular_file(file)) {
    Log::Warning("Audio: no such clip file " + file.string());
    return nullptr;
  }
  // This follows the file check, so a missing file gives null even without a device, while an
  // existing one gives a usable clip of length 0.
  if (!audio.available())
    return std::make_shared<AudioClip>(std::move(name), std::vector<std::int16_t>{}, 1, AudioSystem::kFrequency);
  // The game's own sounds ship in the device's format.
  if (auto played = ReadPcmWav(file, audio.channels(), audio.frequency()))
    return std::make_shared<AudioClip>(std::move(name), std::move(*played), audio.channels(), audio.frequency());
  auto samples = ReadWav(file);
  if (!samples) {
    Log::Warning("Audio: cannot decode " + file.string() + " (" + SDL_GetError() + ")");
    return nullptr;
  }
  return std::make_shared<AudioClip>(
      std::move(name),
      Resample(samples->data, samples->channels, samples->frequency, audio.channels(), audio.frequency(), 1.0f),
      audio.channels(), audio.frequency());
}

// samples() counts per channel, so 88200 stereo values at 44100 last one second. This is the
// length at pitch 1.
double AudioClip::length() const { return static_cast<double>(samples()) / frequency_; }

std::shared_ptr<Mix_Chunk> AudioClip::ChunkFor(const AudioSystem& audio, float pitch) const {
  if (!audio.available() || data_->empty()) return nullptr;
  // Rounding decides which pitches share the kept chunk: 1.004 becomes 100 and uses it, 1.01 does
  // not. The lower bound of 1 keeps the speed given to Resample above zero.
  const int hundredths = std::max(1, static_cast<int>(std::lround(pitch * 100)));
  if (hundredths == 100 && chunk_) return chunk_;
  const bool playsAsIs = hundredths == 100 && channels_ == audio.channels() && frequency_ == audio.frequency();
  auto chunk = ChunkOver(playsAsIs ? data_
                                   : std::make_shared<const std::vector<std::int16_t>>(
                                         Resample(*data_, channels_, frequency_, audio.channels(), audio.frequency(),
                                                  static_cast<float>(hundredths) / 100.0f)));
  if (hundredths == 100) chunk_ = chunk;
  return chunk;
}

// Output frame i reads the input at position i * step, where step is the number of input frames
// per output frame: 22050 to 44100 at speed 1 gives 0.5, and speed 2 makes it 1. Values after the
// last whole frame are ignored. No whole frame, or a channel count, rate or speed that is not
// positive, gives an empty result.
std::vector<std::int16_t> Resample(const std::vector<std::int16_t>& samples, int channels, int frequency,
                                   int out_channels, int out_frequency, float speed) {
  if (channels <= 0 || out_channels <= 0 || frequency <= 0 || out_frequency <= 0 || speed <= 0) return {};
  const std::size_t frames = samples.size() / static_cast<std::size_t>(channels);
  if (frames == 0) return {};
  const double step = static_cast<double>(frequency) * speed / out_frequency;
  // Counts the positions that do not pass the last input frame: 5 frames at step 0.5 give floor(4
  // / 0.5) + 1 = 9, at positions 0 to 4. The empty case has returned already, so frames - 1 cannot
  // wrap.
  const auto out_frames = static_cast<std::size_t>(std::floor((frames - 1) / step)) + 1;
  std::vector<std::int16_t> out(out_frames * static_cast<std::size_t>(out_channels));
  // Mono spreads to every output channel; extra channels reuse the last.
  const auto source = [&](std::size_t frame, int channel) {
    return samples[frame * static_cast<std::size_t>(channels) +
                   static_cast<std::size_t>(std::min(channel, channels - 1))];
  };
  // At step 1 each position falls on an input frame, so values are copied without interpolation
  // and only the channel layout changes.
  if (step == 1.0) {
    for (std::size_t i = 0; i < out_frames; ++i)
      for (int c = 0; c < out_channels; ++c) out[i * out_channels + c] = source(i, c);
    return out;
  }
  // Rounded half away from zero without a call or a branch per sample.
  const auto round = [](float v) { return static_cast<std::int16_t>(v + std::copysign(0.5f, v)); };
  // Positions in 32.32 fixed point: the same as i * step for the rates in
  // use (halves and quarters), without a double conversion per frame.
  const auto fixed_step = static_cast<std::uint64_t>(std::llround(std::ldexp(step, 32)));
  const auto at = [&](std::size_t i) {
    // The upper 32 bits are the input frame, the lower 32 the fraction towards the next. With step
    // 0.5, i = 3 gives 1.5: frame 1, t = 0.5.
    const std::uint64_t position = i * fixed_step;
    return std::pair{static_cast<std::size_t>(position >> 32), static_cast<float>(position & 0xFFFFFFFFu) * 0x1p-32f};
  };
  if (channels == 1) {  // every shipped sound: one value per output frame
    for (std::size_t i = 0; i < out_frames; ++i) {
      const auto [frame, t] = at(i);
      // The last frame has no successor and blends with itself, which keeps the index inside the
      // input.
      const std::int16_t v = round(Lerp(samples[frame], samples[std::min(frame + 1, frames - 1)], t));
      std::fill_n(&out[i * static_cast<std::size_t>(out_channels)], out_channels, v);
    }
    return out;
  }
  // Channels both sides have are interpolated; the rest repeat the last.
  const int shared = std::min(channels, out_channels);
  for (std::size_t i = 0; i < out_frames; ++i) {
    const auto [frame, t] = at(i);
    const std::int16_t* from = &samples[frame * static_cast<std::size_t>(channels)];
    const std::int16_t* next = &samples[std::min(frame + 1, frames - 1) * static_cast<std::size_t>(channels)];
    std::int16_t* to = &out[i * static_cast<std::size_t>(out_channels)];
    for (int c = 0; c < shared; ++c) to[c] = round(Lerp(from[c], next[c], t));
    // shared is at least 1, so to[shared - 1] was written by the loop above. Input channels beyond
    // out_channels are dropped.
    for (int c = shared; c < out_channels; ++c) to[c] = to[shared - 1];
  }
  return out;
}

}  // namespace engine

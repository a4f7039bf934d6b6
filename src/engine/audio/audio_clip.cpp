#include "engine/audio/audio_clip.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/audio/audio_system.h"
#include "engine/runtime/log.h"
#include "engine/runtime/math.h"

namespace engine {
namespace {

std::int16_t ToSample(float v) { return static_cast<std::int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f)); }

// A chunk that owns its buffer, freed by Mix_FreeChunk.
std::shared_ptr<Mix_Chunk> MakeChunk(const std::vector<std::int16_t>& samples) {
  const std::size_t bytes = samples.size() * sizeof(std::int16_t);
  auto* chunk = static_cast<Mix_Chunk*>(SDL_malloc(sizeof(Mix_Chunk)));
  if (chunk == nullptr) return nullptr;
  chunk->allocated = 1;
  chunk->abuf = static_cast<Uint8*>(SDL_malloc(std::max<std::size_t>(bytes, 1)));
  if (chunk->abuf == nullptr) {
    SDL_free(chunk);
    return nullptr;
  }
  std::memcpy(chunk->abuf, samples.data(), bytes);
  chunk->alen = static_cast<Uint32>(bytes);
  chunk->volume = MIX_MAX_VOLUME;
  return std::shared_ptr<Mix_Chunk>(chunk, Mix_FreeChunk);
}

}  // namespace

AudioClip::AudioClip(std::string name, std::vector<std::int16_t> samples, int channels, int frequency)
    : name_(std::move(name)),
      data_(std::move(samples)),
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
  const auto count = static_cast<std::size_t>(std::max(0.0, seconds) * frequency);
  const std::size_t fade = std::min<std::size_t>(count / 2, static_cast<std::size_t>(frequency / 200));
  std::vector<float> samples(count);
  for (std::size_t i = 0; i < count; ++i) {
    float envelope = 1.0f;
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
  if (!audio.available()) return std::make_shared<AudioClip>(std::move(name), std::vector<std::int16_t>{}, 1, 44100);
  // The stream is closed here, not by the mixer: on some unreadable files
  // SDL_mixer returns without freeing a stream handed to it.
  SDL_RWops* stream = SDL_RWFromFile(file.string().c_str(), "rb");
  Mix_Chunk* chunk = stream ? Mix_LoadWAV_RW(stream, 0) : nullptr;
  if (stream != nullptr) SDL_RWclose(stream);
  if (chunk == nullptr) {
    Log::Warning("Audio: cannot decode " + file.string() + " (" + Mix_GetError() + ")");
    return nullptr;
  }
  std::vector<std::int16_t> data(chunk->alen / sizeof(std::int16_t));
  std::memcpy(data.data(), chunk->abuf, data.size() * sizeof(std::int16_t));
  Mix_FreeChunk(chunk);
  return std::make_shared<AudioClip>(std::move(name), std::move(data), audio.channels(), audio.frequency());
}

double AudioClip::length() const { return static_cast<double>(samples()) / frequency_; }

std::shared_ptr<Mix_Chunk> AudioClip::ChunkFor(const AudioSystem& audio, float pitch) const {
  if (!audio.available() || data_.empty()) return nullptr;
  const int key = std::max(1, static_cast<int>(std::lround(pitch * 100)));
  auto& chunk = chunks_[key];
  if (!chunk)
    chunk = MakeChunk(Resample(data_, channels_, frequency_, audio.channels(), audio.frequency(), key / 100.0f));
  return chunk;
}

std::vector<std::int16_t> Resample(const std::vector<std::int16_t>& samples, int channels, int frequency,
                                   int out_channels, int out_frequency, float speed) {
  if (channels <= 0 || out_channels <= 0 || frequency <= 0 || out_frequency <= 0 || speed <= 0) return {};
  const std::size_t frames = samples.size() / static_cast<std::size_t>(channels);
  if (frames == 0) return {};
  const double step = static_cast<double>(frequency) * speed / out_frequency;
  const auto out_frames = static_cast<std::size_t>(std::floor((frames - 1) / step)) + 1;
  std::vector<std::int16_t> out(out_frames * static_cast<std::size_t>(out_channels));
  auto at = [&](std::size_t frame, int channel) {
    // Mono spreads to every output channel; extra channels reuse the last.
    const int source = std::min(channel, channels - 1);
    return static_cast<float>(samples[frame * channels + source]);
  };
  for (std::size_t i = 0; i < out_frames; ++i) {
    const double position = i * step;
    const auto frame = static_cast<std::size_t>(position);
    const std::size_t next = std::min(frame + 1, frames - 1);
    const auto t = static_cast<float>(position - frame);
    for (int c = 0; c < out_channels; ++c)
      out[i * out_channels + c] = static_cast<std::int16_t>(std::lround(Lerp(at(frame, c), at(next, c), t)));
  }
  return out;
}

}  // namespace engine

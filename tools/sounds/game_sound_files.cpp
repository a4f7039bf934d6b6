#include "sounds/game_sound_files.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "engine/audio/audio_clip.h"
#include "engine/runtime/math.h"
#include "engine/runtime/random.h"

namespace glimo::sounds {
namespace {

// Each sound at the lowest rate that holds all of it: noise (the swishes)
// fills the whole band, the notes and their overtones stay under 5.3 kHz and
// the pads under 1 kHz.
constexpr int kNoiseRate = 44100;
constexpr int kToneRate = 22050;
constexpr int kMusicRate = 11025;
constexpr float kPeak = 0.22f;  // about -13 dBFS

// A mono 16-bit PCM WAV file.
std::vector<std::uint8_t> EncodeWav(const std::vector<std::int16_t>& samples, int rate) {
  std::vector<std::uint8_t> out;
  const auto text = [&](const char* four) { out.insert(out.end(), four, four + 4); };
  const auto le = [&](std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
  };
  const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
  text("RIFF");
  le(36 + dataBytes, 4);
  text("WAVE");
  text("fmt ");
  le(16, 4);
  le(1, 2);  // PCM
  le(1, 2);  // mono
  le(static_cast<std::uint32_t>(rate), 4);
  le(static_cast<std::uint32_t>(rate) * 2, 4);  // bytes a second
  le(2, 2);                                     // bytes a frame
  le(16, 2);                                    // bits a sample
  text("data");
  le(dataBytes, 4);
  for (const std::int16_t s : samples) le(static_cast<std::uint16_t>(s), 2);
  return out;
}

// A sample buffer that voices are mixed into.
class Voices {
 public:
  explicit Voices(double seconds, int rate = kToneRate)
      : rate_(rate), samples_(static_cast<std::size_t>(seconds * rate), 0.0f) {}

  // A soft sine note with its first overtone, a quick attack and an
  // exponential decay (a long release for pads).
  Voices& Note(double start, double seconds, float hertz, float level, float decay, float attack = 0.004f) {
    const auto from = static_cast<std::size_t>(start * rate_);
    const auto count = static_cast<std::size_t>(seconds * rate_);
    for (std::size_t i = 0; i < count && from + i < samples_.size(); ++i) {
      const float t = static_cast<float>(i) / rate_;
      const float rise = std::min(1.0f, t / attack);
      const float tail = std::min(1.0f, static_cast<float>(count - i) / (0.01f * rate_));
      const float envelope = rise * tail * std::exp(-decay * t);
      const float phase = 2 * engine::kPi * hertz * t;
      samples_[from + i] += level * envelope * (std::sin(phase) + 0.25f * std::sin(2 * phase));
    }
    return *this;
  }

  // Noise through a one-pole low-pass whose cutoff sweeps down: a swish.
  Voices& Swish(float level) {
    engine::RandomSource random(7);
    float state = 0;
    for (std::size_t i = 0; i < samples_.size(); ++i) {
      const float t = static_cast<float>(i) / static_cast<float>(samples_.size());
      const float cutoff = 0.25f * (1 - t) + 0.02f;
      state += cutoff * (random.Range(-1.0f, 1.0f) - state);
      samples_[i] += level * state * std::sin(engine::kPi * t);
    }
    return *this;
  }

  // A WAV file scaled so the loudest sample sits at the peak.
  [[nodiscard]] std::vector<std::uint8_t> Wav() {
    float loudest = 0;
    for (float s : samples_) loudest = std::max(loudest, std::abs(s));
    if (loudest > 0)
      for (float& s : samples_) s *= kPeak / loudest;
    return EncodeWav(engine::AudioClip::Create("", samples_, 1, rate_)->data(), rate_);
  }

 private:
  int rate_;
  std::vector<float> samples_;
};

std::vector<std::uint8_t> Click(float hertz) { return Voices(0.06).Note(0, 0.06, hertz, 1, 70, 0.001f).Wav(); }

// A slow pad of chords, each held two seconds, that loops without a seam.
std::vector<std::uint8_t> Pad(std::initializer_list<std::initializer_list<float>> chords) {
  constexpr double kChord = 2.0;
  Voices pad(kChord * static_cast<double>(chords.size()), kMusicRate);
  double at = 0;
  for (const auto& chord : chords) {
    for (float hertz : chord) pad.Note(at, kChord, hertz, 0.3f, 0.4f, 0.5f);
    at += kChord;
  }
  return pad.Wav();
}

}  // namespace

std::map<std::string, std::vector<std::uint8_t>> GameSoundFiles() {
  const std::map<std::string, std::vector<std::uint8_t>> byName{
      {"Click1400", Click(1400)},
      {"Click900", Click(900)},
      {"Click700", Click(700)},
      {"Ting", Voices(0.35).Note(0, 0.35, 1975, 1, 12).Note(0.03, 0.3, 2637, 0.5f, 14).Wav()},
      {"Chime", Voices(0.6).Note(0, 0.3, 784, 1, 8).Note(0.12, 0.45, 1175, 1, 7).Wav()},
      {"ChimeHigh", Voices(0.7).Note(0, 0.3, 988, 1, 8).Note(0.12, 0.55, 1480, 1, 6).Wav()},
      {"Swish", Voices(0.3, kNoiseRate).Swish(1).Wav()},
      {"Fanfare", Voices(1.1).Note(0, 0.25, 523, 1, 5).Note(0.18, 0.25, 659, 1, 5).Note(0.36, 0.7, 784, 1, 3).Wav()},
      {"Banner", Voices(0.5).Note(0, 0.5, 1047, 1, 6).Note(0.05, 0.45, 1319, 0.6f, 6).Wav()},
      {"Lose", Voices(0.9).Note(0, 0.35, 392, 1, 5).Note(0.3, 0.6, 330, 1, 4).Wav()},
      {"ChestOpening", Voices(0.9, kNoiseRate).Swish(0.6f).Note(0.2, 0.7, 1568, 1, 5).Note(0.3, 0.6, 2093, 0.7f, 5).Wav()},
      {"LobbyPad", Pad({{262, 330, 392}, {220, 262, 330}, {175, 220, 262}, {196, 247, 294}})},
      {"LevelPad", Pad({{220, 277, 330}, {247, 294, 370}, {196, 247, 294}, {220, 277, 330}})},
  };
  std::map<std::string, std::vector<std::uint8_t>> files;
  for (const auto& [name, wav] : byName) files[std::string(kFolder) + "/" + name + ".wav"] = wav;
  return files;
}

}  // namespace glimo::sounds

/*
 * Synthesises the game's sounds from sine notes and filtered noise and encodes them as WAV files.
 * A Voices buffer of fixed length takes notes and swishes added on top of each other, and Sound
 * scales the mix once at the end. GameSounds builds the named set that way, and GameSoundFiles
 * copies each mono voice into the device's channels. No outside input is read, and the noise has a
 * fixed seed.
 */
#include "sounds/game_sound_files.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/pcm_wav.h"
#include "engine/runtime/math.h"
#include "engine/runtime/random.h"

namespace glimo::sounds {
namespace {

// Synthesised at the rate the device plays.
constexpr int kRate = engine::AudioSystem::kFrequency;
constexpr float kPeak = 0.22f;  // about -13 dBFS

// A sample buffer that voices are mixed into.
class Voices {
 public:
  explicit Voices(double seconds) : samples_(static_cast<std::size_t>(seconds * kRate), 0.0f) {}

  // A soft sine note with its first overtone, a quick attack and an
  // exponential decay (a long release for pads).
  Voices& Note(double start, double seconds, float hertz, float level, float decay, float attack = 0.004f) {
    const auto from = static_cast<std::size_t>(start * kRate);
    const auto count = static_cast<std::size_t>(seconds * kRate);
    // A note running past the end of the buffer is cut there; the buffer does not grow.
    for (std::size_t i = 0; i < count && from + i < samples_.size(); ++i) {
      const float t = static_cast<float>(i) / kRate;
      // Rises in a straight line from 0 to 1 over the attack, which must be above 0 because it
      // divides.
      const float rise = std::min(1.0f, t / attack);
      // The last hundredth of a second falls to almost 0, so a note still sounding at its end
      // stops without a click.
      const float tail = std::min(1.0f, static_cast<float>(count - i) / (0.01f * kRate));
      const float envelope = rise * tail * std::exp(-decay * t);
      const float phase = 2 * engine::kPi * hertz * t;
      // Added, not assigned, so overlapping notes mix. The sum may pass 1 until Sound scales it.
      samples_[from + i] += level * envelope * (std::sin(phase) + 0.25f * std::sin(2 * phase));
    }
    return *this;
  }

  // Noise through a one-pole low-pass whose cutoff sweeps down: a swish.
  Voices& Swish(float level) {
    // The fixed seed repeats the same noise on each call.
    engine::RandomSource random(7);
    float state = 0;
    for (std::size_t i = 0; i < samples_.size(); ++i) {
      const float t = static_cast<float>(i) / static_cast<float>(samples_.size());
      // Falls from 0.27 to about 0.02 as t goes from 0 to 1, so the noise grows duller.
      const float cutoff = 0.25f * (1 - t) + 0.02f;
      state += cutoff * (random.Range(-1.0f, 1.0f) - state);
      // The half sine is 0 at the start and close to 0 at the end, so the swish fades in and out.
      samples_[i] += level * state * std::sin(engine::kPi * t);
    }
    return *this;
  }

  // The samples scaled so the loudest sits at the peak.
  [[nodiscard]] GameSound Sound() {
    float loudest = 0;
    for (float s : samples_) loudest = std::max(loudest, std::abs(s));
    // A silent buffer is left alone, since scaling it would divide by 0. A loudest sample of 1.25
    // gives a factor of 0.176.
    if (loudest > 0)
      for (float& s : samples_) s *= kPeak / loudest;
    return {engine::AudioClip::Create("", samples_, 1, kRate)->data()};
  }

 private:
  std::vector<float> samples_;
};

// A decay of 70 leaves about 1.5 percent of the level after the 0.06 seconds.
GameSound Click(float hertz) { return Voices(0.06).Note(0, 0.06, hertz, 1, 70, 0.001f).Sound(); }

// A slow pad of chords, each held two seconds, that loops without a seam.
GameSound Pad(std::initializer_list<std::initializer_list<float>> chords) {
  constexpr double kChord = 2.0;
  Voices pad(kChord * static_cast<double>(chords.size()));
  double at = 0;
  for (const auto& chord : chords) {
    // The half-second attack starts each chord from silence and the note's tail ends it there, so
    // the end of the buffer meets its start without a jump.
    for (float hertz : chord) pad.Note(at, kChord, hertz, 0.3f, 0.4f, 0.5f);
    at += kChord;
  }
  return pad.Sound();
}

}  // namespace

// Levels matter only within one sound, because each mix is scaled to the same peak: the 0.5 in
// "Ting" makes its second note half as strong as the first.
std::map<std::string, GameSound> GameSounds() {
  return {
      {"Click1400", Click(1400)},
      {"Click900", Click(900)},
      {"Click700", Click(700)},
      {"Ting", Voices(0.35).Note(0, 0.35, 1975, 1, 12).Note(0.03, 0.3, 2637, 0.5f, 14).Sound()},
      {"Chime", Voices(0.6).Note(0, 0.3, 784, 1, 8).Note(0.12, 0.45, 1175, 1, 7).Sound()},
      {"ChimeHigh", Voices(0.7).Note(0, 0.3, 988, 1, 8).Note(0.12, 0.55, 1480, 1, 6).Sound()},
      {"Swish", Voices(0.3).Swish(1).Sound()},
      {"Fanfare", Voices(1.1).Note(0, 0.25, 523, 1, 5).Note(0.18, 0.25, 659, 1, 5).Note(0.36, 0.7, 784, 1, 3).Sound()},
      {"Banner", Voices(0.5).Note(0, 0.5, 1047, 1, 6).Note(0.05, 0.45, 1319, 0.6f, 6).Sound()},
      {"Lose", Voices(0.9).Note(0, 0.35, 392, 1, 5).Note(0.3, 0.6, 330, 1, 4).Sound()},
      {"ChestOpening", Voices(0.9).Swish(0.6f).Note(0.2, 0.7, 1568, 1, 5).Note(0.3, 0.6, 2093, 0.7f, 5).Sound()},
      {"LobbyPad", Pad({{262, 330, 392}, {220, 262, 330}, {175, 220, 262}, {196, 247, 294}})},
      {"LevelPad", Pad({{220, 277, 330}, {247, 294, 370}, {196, 247, 294}, {220, 277, 330}})},
  };
}

std::string GameSoundPath(const std::string& name) { return std::string(kFolder) + "/" + name + ".wav"; }

std::map<std::string, std::vector<std::uint8_t>> GameSoundFiles() {
  std::map<std::string, std::vector<std::uint8_t>> files;
  constexpr int kChannels = engine::AudioSystem::kChannels;
  for (const auto& [name, sound] : GameSounds()) {
    // The one voice in every channel.
    std::vector<std::int16_t> interleaved(sound.samples.size() * kChannels);
    // With two channels, for example, entries 0 and 1 both take sample 0, and entries 2 and 3 take
    // sample 1.
    for (std::size_t i = 0; i < interleaved.size(); ++i) interleaved[i] = sound.samples[i / kChannels];
    files[GameSoundPath(name)] = engine::EncodePcmWav(interleaved, kChannels, kRate);
  }
  return files;
}

}  // namespace glimo::sounds

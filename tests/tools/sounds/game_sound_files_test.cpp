#include "sounds/game_sound_files.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <optional>

#include "sounds/ima_adpcm_wav.h"

namespace glimo::sounds {
namespace {

const std::filesystem::path kAssets = GLIMO_ASSETS_ROOT;

// A WAV file as SDL loads it: mono 16-bit samples and their rate.
std::optional<GameSound> Decode(SDL_RWops* source) {
  SDL_SetHint(SDL_HINT_WAVE_FACT_CHUNK, "truncate");  // as the game loads sounds
  SDL_AudioSpec format{};
  Uint8* buffer = nullptr;
  Uint32 length = 0;
  if (SDL_LoadWAV_RW(source, 1, &format, &buffer, &length) == nullptr) return std::nullopt;
  GameSound sound;
  if (format.format == AUDIO_S16SYS && format.channels == 1) {
    const auto* first = reinterpret_cast<const std::int16_t*>(buffer);
    sound = {{first, first + length / sizeof(std::int16_t)}, format.freq};
  }
  SDL_FreeWAV(buffer);
  return sound;
}

std::optional<GameSound> Decode(const std::vector<std::uint8_t>& file) {
  return Decode(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())));
}

// Signal to coding noise, in decibels.
double SignalToNoise(const std::vector<std::int16_t>& want, const std::vector<std::int16_t>& have) {
  double signal = 0, noise = 0;
  for (std::size_t i = 0; i < want.size(); ++i) {
    signal += static_cast<double>(want[i]) * want[i];
    const double error = static_cast<double>(want[i]) - have[i];
    noise += error * error;
  }
  return noise == 0 ? 200 : 10 * std::log10(signal / noise);
}

std::vector<std::int16_t> Sine(std::size_t count, double period, double amplitude) {
  std::vector<std::int16_t> samples(count);
  for (std::size_t i = 0; i < count; ++i)
    samples[i] = static_cast<std::int16_t>(std::lround(amplitude * std::sin(6.283185307 * i / period)));
  return samples;
}

struct RoundTripCase {
  const char* name;
  std::vector<std::int16_t> samples;
  double minDecibels;  // the least signal to coding noise
};

// Lengths around the 505-sample block, a lone sample, an odd tail, and
// signals from a soft tone to full-scale jumps.
class ImaAdpcmRoundTripTest : public testing::TestWithParam<RoundTripCase> {};

TEST_P(ImaAdpcmRoundTripTest, DecodesToTheSamplesWithinTheCodingNoise) {
  const auto& [name, samples, minDecibels] = GetParam();
  const auto decoded = Decode(EncodeImaAdpcmWav(samples, 22050));
  ASSERT_TRUE(decoded) << SDL_GetError();
  EXPECT_EQ(decoded->rate, 22050);
  ASSERT_EQ(decoded->samples.size(), samples.size());
  EXPECT_EQ(decoded->samples.front(), samples.front()) << "a block starts from its sample kept whole";
  EXPECT_GE(SignalToNoise(samples, decoded->samples), minDecibels);
}

INSTANTIATE_TEST_SUITE_P(Signals, ImaAdpcmRoundTripTest,
                         testing::Values(RoundTripCase{"OneSample", {1234}, 100},
                                         RoundTripCase{"OddTail", Sine(1020, 40, 8000), 20},
                                         RoundTripCase{"OneBlock", Sine(505, 50, 8000), 20},
                                         RoundTripCase{"OneMoreThanABlock", Sine(506, 50, 8000), 20},
                                         RoundTripCase{"SoftToneOverBlocks", Sine(5000, 73, 1500), 30},
                                         RoundTripCase{"FullScaleJumps",
                                                       [] {
                                                         std::vector<std::int16_t> square(3000);
                                                         for (std::size_t i = 0; i < square.size(); ++i)
                                                           square[i] = (i / 100) % 2 ? 32767 : -32768;
                                                         return square;
                                                       }(),
                                                       3}),
                         [](const auto& info) { return std::string(info.param.name); });

// Synthesis rounds a little differently across architectures' maths
// libraries, which may change a code here and there: the shipped files are
// checked by what they sound like, not byte for byte.
TEST(GameSoundFilesTest, TheShippedFilesDecodeToTheSynthesisedSounds) {
  for (const auto& [name, sound] : GameSounds()) {
    SCOPED_TRACE(name);
    const auto shipped = Decode(SDL_RWFromFile((kAssets / GameSoundPath(name)).string().c_str(), "rb"));
    ASSERT_TRUE(shipped) << "missing; run glimo_sounds (" << SDL_GetError() << ")";
    EXPECT_EQ(shipped->rate, sound.rate);
    ASSERT_EQ(shipped->samples.size(), sound.samples.size()) << "out of date; run glimo_sounds";
    EXPECT_GE(SignalToNoise(sound.samples, shipped->samples), 20) << "out of date; run glimo_sounds";
  }
}

TEST(GameSoundFilesTest, TheFilesTakeAboutAQuarterOfTheirSamplesBytes) {
  std::size_t files = 0, samples = 0;
  for (const auto& [path, file] : GameSoundFiles()) files += file.size();
  for (const auto& [name, sound] : GameSounds()) samples += sound.samples.size() * sizeof(std::int16_t);
  EXPECT_LT(files, samples * 0.3);
}

TEST(GameSoundFilesTest, EverySoundPeaksJustUnderMinusTwelveDecibels) {
  for (const auto& [name, sound] : GameSounds()) {
    SCOPED_TRACE(name);
    int peak = 0;
    for (const std::int16_t s : sound.samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
    EXPECT_GT(peak, 0.2 * 32767);
    EXPECT_LT(peak, 0.2512 * 32767);
  }
}

}  // namespace
}  // namespace glimo::sounds

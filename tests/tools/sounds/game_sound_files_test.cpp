#include "sounds/game_sound_files.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <optional>

#include "engine/audio/audio_system.h"

namespace glimo::sounds {
namespace {

const std::filesystem::path kAssets = GLIMO_ASSETS_ROOT;

// A shipped file as SDL reads it, when it is in the device's format; its
// first channel's samples.
std::optional<GameSound> Decode(const std::filesystem::path& file) {
  SDL_AudioSpec format{};
  Uint8* buffer = nullptr;
  Uint32 length = 0;
  if (SDL_LoadWAV(file.string().c_str(), &format, &buffer, &length) == nullptr) return std::nullopt;
  std::optional<GameSound> sound;
  if (format.format == AUDIO_S16SYS && format.channels == engine::AudioSystem::kChannels &&
      format.freq == engine::AudioSystem::kFrequency) {
    const auto* first = reinterpret_cast<const std::int16_t*>(buffer);
    sound.emplace();
    for (std::size_t i = 0; i < length / sizeof(std::int16_t); i += engine::AudioSystem::kChannels) {
      EXPECT_TRUE(std::all_of(first + i, first + i + engine::AudioSystem::kChannels,
                              [&](std::int16_t s) { return s == first[i]; }))
          << "the channels differ at frame " << i / engine::AudioSystem::kChannels;
      sound->samples.push_back(first[i]);
    }
  }
  SDL_FreeWAV(buffer);
  return sound;
}

// Synthesis rounds a little differently across architectures' maths
// libraries: the shipped files are checked against the synthesis within a
// step of the last bit, not byte for byte.
TEST(GameSoundFilesTest, TheShippedFilesAreTheSynthesisedSoundsInTheDeviceFormat) {
  for (const auto& [name, sound] : GameSounds()) {
    SCOPED_TRACE(name);
    const auto shipped = Decode(kAssets / GameSoundPath(name));
    ASSERT_TRUE(shipped) << "missing or not in the device's format; run glimo_sounds (" << SDL_GetError() << ")";
    ASSERT_EQ(shipped->samples.size(), sound.samples.size()) << "out of date; run glimo_sounds";
    for (std::size_t i = 0; i < sound.samples.size(); ++i)
      ASSERT_LE(std::abs(shipped->samples[i] - sound.samples[i]), 1) << "out of date at " << i << "; run glimo_sounds";
  }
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

#include "sounds/game_sound_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace glimo::sounds {
namespace {

const std::filesystem::path kAssets = GLIMO_ASSETS_ROOT;
constexpr std::size_t kHeaderBytes = 44;

std::vector<std::int16_t> SamplesOf(const std::vector<std::uint8_t>& wav) {
  std::vector<std::int16_t> samples;
  for (std::size_t i = kHeaderBytes; i + 1 < wav.size(); i += 2)
    samples.push_back(static_cast<std::int16_t>(wav[i] | (wav[i + 1] << 8)));
  return samples;
}

// Synthesis rounds a little differently across architectures' maths
// libraries: the samples may differ by a step or two.
TEST(GameSoundFilesTest, TheShippedFilesAreWhatTheToolWrites) {
  for (const auto& [path, bytes] : GameSoundFiles()) {
    SCOPED_TRACE(path);
    std::ifstream file(kAssets / path, std::ios::binary);
    ASSERT_TRUE(file) << "missing; run glimo_sounds";
    const std::vector<std::uint8_t> shipped{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    ASSERT_EQ(shipped.size(), bytes.size()) << "out of date; run glimo_sounds";
    EXPECT_TRUE(std::equal(bytes.begin(), bytes.begin() + kHeaderBytes, shipped.begin()));
    const auto want = SamplesOf(bytes), have = SamplesOf(shipped);
    std::size_t off = 0;
    for (std::size_t i = 0; i < want.size(); ++i) off += std::abs(want[i] - have[i]) > 2;
    EXPECT_EQ(off, 0u) << "out of date; run glimo_sounds";
  }
}

TEST(GameSoundFilesTest, EverySoundPeaksJustUnderMinusTwelveDecibels) {
  for (const auto& [path, bytes] : GameSoundFiles()) {
    SCOPED_TRACE(path);
    int peak = 0;
    for (const std::int16_t s : SamplesOf(bytes)) peak = std::max(peak, std::abs(static_cast<int>(s)));
    EXPECT_GT(peak, 0.2 * 32767);
    EXPECT_LT(peak, 0.2512 * 32767);
  }
}

}  // namespace
}  // namespace glimo::sounds

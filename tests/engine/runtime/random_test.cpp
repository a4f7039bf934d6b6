#include "engine/runtime/random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <set>

#include "engine/runtime/application.h"
#include "engine/runtime/math.h"

namespace engine {
namespace {

TEST(Random, SameSeedSameSequence) {
  RandomSource a(42), b(42);
  for (int i = 0; i < 100; ++i) EXPECT_EQ(a.Range(0, 1000), b.Range(0, 1000));
}

// The generator seeded at the first draw draws what one seeded at once
// does; a copy goes on from where its original stands; a new seed starts
// the sequence again, drawn or not.
TEST(Random, SeededAtTheFirstDrawAsAtOnceCopiedAndReseededMidway) {
  std::mt19937 reference(42);
  RandomSource source(42);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(source.generator()(), reference());
  RandomSource copy = source;
  RandomSource assigned(1);
  assigned = source;
  const std::uint32_t next = reference();
  EXPECT_EQ(source.generator()(), next);
  EXPECT_EQ(copy.generator()(), next);
  EXPECT_EQ(assigned.generator()(), next);

  const RandomSource undrawn(7);
  RandomSource undrawn_copy = undrawn;
  EXPECT_EQ(undrawn_copy.generator()(), std::mt19937(7)());
  source.Seed(7);
  EXPECT_EQ(source.generator()(), std::mt19937(7)());
}

TEST(Random, IntegerRangeExcludesItsMaximum) {
  RandomSource source(7);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) seen.insert(source.Range(3, 6));
  EXPECT_EQ(seen, (std::set<int>{3, 4, 5}));
  EXPECT_EQ(source.Range(5, 5), 5);
  EXPECT_EQ(source.Range(5, 2), 5);
}

TEST(Random, FloatRangeStaysInside) {
  RandomSource source(9);
  for (int i = 0; i < 2000; ++i) {
    const float v = source.Range(-1.0f, 1.0f);
    EXPECT_GE(v, -1.0f);
    EXPECT_LE(v, 1.0f);
  }
}

TEST(Application, CommandLineValues) {
  Application::SetCommandLine({"--kvrloglevel=Verbose", "-adlogs", "game", "--empty="});
  EXPECT_EQ(Application::CommandLineValue("kvrloglevel"), "Verbose");
  EXPECT_EQ(Application::CommandLineValue("adlogs"), "");
  EXPECT_EQ(Application::CommandLineValue("empty"), "");
  EXPECT_EQ(Application::CommandLineValue("kvrlog"), std::nullopt);
  EXPECT_EQ(Application::CommandLineValue("game"), std::nullopt);
  Application::SetCommandLine(std::vector<std::string>{});
}

TEST(Color, FromHexTable) {
  struct Case {
    const char* text;
    Color32 expected;
  } cases[] = {
      {"#1E1B4B", {0x1E, 0x1B, 0x4B, 255}}, {"22C55E", {0x22, 0xC5, 0x5E, 255}}, {"#FFFFFF80", {255, 255, 255, 128}},
      {"#12345", {0, 0, 0, 255}},           {"#GG0000", {0, 0, 0, 255}},
  };
  for (const auto& c : cases) EXPECT_EQ(Color32::From(Color::FromHex(c.text)), c.expected) << c.text;
}

// Each channel is rounded half away from zero after clamping, as lround
// rounds: on every quarter step between texel values and just either side of
// each half.
TEST(Color, Color32RoundsChannelsAsLroundDoes) {
  const auto reference = [](float v) { return static_cast<std::uint8_t>(std::lround(Clamp01(v) * 255.0f)); };
  for (int quarter = -8; quarter <= 255 * 4 + 8; ++quarter) {
    const float scaled = static_cast<float>(quarter) / 4;
    for (const float near : {std::nextafter(scaled, -1.0f), scaled, std::nextafter(scaled, 512.0f)}) {
      const float v = near / 255.0f;
      EXPECT_EQ(Color32::From(Color{v, 0, 0, 1}).r, reference(v)) << near;
    }
  }
  EXPECT_EQ(Color32::From(Color{std::nanf(""), 2, -1, 1}), (Color32{0, 255, 0, 255}));
}

TEST(Color, TryParseHexRefusesMalformedText) {
  for (const char* bad : {"", "#", "#12345", "#1234567", "#GG0000", "#12 456"})
    EXPECT_FALSE(Color::TryParseHex(bad).has_value()) << bad;
  EXPECT_EQ(Color32::From(*Color::TryParseHex("#33415580")), (Color32{0x33, 0x41, 0x55, 0x80}));
}

}  // namespace
}  // namespace engine

/*
 * Checks the small stateless helpers for rounding, combinations, shuffling, curves, hashing,
 * device checks and CSV output, mostly against fixed values worked out by hand. The edge inputs
 * matter most, since they fix what callers get for NaN, oversized, empty or refused arguments.
 * Only the CSV test touches the disk, inside a scoped folder, and only the sprite test needs a
 * player loop.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/prefs/atomic_file.h"
#include "engine/prefs/scoped_data_folder.h"
#include "engine/render/sprite_renderer.h"
#include "engine/runtime/game_object.h"
#include "engine/runtime/log.h"
#include "engine/runtime/player_loop.h"
#include "foundation/collections_utils.h"
#include "foundation/game_utilities.h"
#include "foundation/math_utils.h"
#include "foundation/path_math_utils.h"

namespace foundation {
namespace {

struct RoundCase {
  float value;
  std::int32_t rounded;
};

class RoundToNearest10 : public ::testing::TestWithParam<RoundCase> {};

TEST_P(RoundToNearest10, HalvesGoToTheEvenTen) {
  EXPECT_EQ(MathUtils::RoundToNearest10(GetParam().value), GetParam().rounded) << GetParam().value;
}

// A tie goes to the even multiple: 45 is 4.5 tens and becomes 4, so 40, while 35 is 3.5 tens and
// also becomes 4. Infinity and NaN give 0, but a finite value too large for the result is held at
// the int32 maximum.
INSTANTIATE_TEST_SUITE_P(Table, RoundToNearest10,
                         ::testing::Values(RoundCase{15, 20}, RoundCase{45, 40}, RoundCase{46, 50}, RoundCase{25, 20},
                                           RoundCase{-25, -20}, RoundCase{35, 40}, RoundCase{14.9f, 10},
                                           RoundCase{0, 0}, RoundCase{4.99f, 0},
                                           RoundCase{std::numeric_limits<float>::infinity(), 0},
                                           RoundCase{std::nanf(""), 0},
                                           RoundCase{1e30f, std::numeric_limits<std::int32_t>::max()}));

TEST(MathUtils, CeilingTable) {
  EXPECT_EQ(MathUtils::Ceiling(2.01f), 3);
  // Rounds towards positive infinity, so a negative value moves closer to zero.
  EXPECT_EQ(MathUtils::Ceiling(-2.5f), -2);
  EXPECT_EQ(MathUtils::Ceiling(3.0f), 3);
  EXPECT_EQ(MathUtils::Ceiling(std::nanf("")), 0);
}

TEST(Collections, CombinationsComeInIndexOrder) {
  using V = std::vector<char>;
  EXPECT_EQ(EnumerableExtensions::Combinations(V{'a', 'b', 'c'}, 2),
            (std::vector<V>{{'a', 'b'}, {'a', 'c'}, {'b', 'c'}}));
  // Asking for more items than there are, or for a negative number, gives no combinations. Asking
  // for zero gives exactly one, the empty one.
  EXPECT_TRUE(EnumerableExtensions::Combinations(V{'a', 'b'}, 3).empty());
  EXPECT_TRUE(EnumerableExtensions::Combinations(V{'a', 'b'}, -1).empty());
  EXPECT_EQ(EnumerableExtensions::Combinations(V{'a'}, 0), (std::vector<V>{V{}}));
}

TEST(Collections, ShufflesAndSamplesKeepEveryItemOnce) {
  const std::vector<int> items{1, 2, 3};
  // Five are asked of three items, so the sample is capped at the whole list without repeats.
  // Sorting removes the seeded order before comparing.
  auto sample = ListExtensions::GetRandomElements(items, 5, 42);
  std::sort(sample.begin(), sample.end());
  EXPECT_EQ(sample, items);
  std::vector<int> many(50);
  for (int i = 0; i < 50; ++i) many[static_cast<std::size_t>(i)] = i;
  auto shuffled = many;
  ListExtensions::Shuffle(shuffled, 7);
  // Holds for this seed and this shuffle. The sorted comparison further down shows that items were
  // only moved, not lost or doubled.
  EXPECT_NE(shuffled, many);
  auto again = many;
  ListExtensions::Shuffle(again, 7);
  EXPECT_EQ(again, shuffled) << "the same seed gives the same order";
  std::sort(shuffled.begin(), shuffled.end());
  EXPECT_EQ(shuffled, many);
  std::vector<int> one{9};
  engine::RandomSource random(1);
  CollectionsUtils::Shuffle(one, random);
  EXPECT_EQ(one, std::vector<int>{9});
}

TEST(PathMath, ControlPointRotationAndBezier) {
  // The two points differ only in z, so there is no direction in the plane to offset from, and the
  // start point comes back.
  const auto same = PathMathUtils::ComputeBezierControlPoint({1, 2, 3}, {1, 2, 9}, 5, 1);
  EXPECT_EQ(same, (engine::Vector3{1, 2, 3}));
  // The middle of the points is x 1, y 0; the offset of 3 at right angles to the line gives y 3.
  // The z is the start's 1, not the average 2.5. A sign of -1 mirrors the offset.
  const auto up = PathMathUtils::ComputeBezierControlPoint({0, 0, 1}, {2, 0, 4}, 3, 1);
  EXPECT_EQ(up, (engine::Vector3{1, 3, 1}));
  const auto down = PathMathUtils::ComputeBezierControlPoint({0, 0, 1}, {2, 0, 4}, 3, -1);
  EXPECT_EQ(down, (engine::Vector3{1, -3, 1}));
  const auto [a, b] = PathMathUtils::ComputeRotationAngles({0, 0, 0}, {0, 2, 0}, true);
  EXPECT_FLOAT_EQ(a, 90.0f);
  EXPECT_EQ(b, 0.0f);
  // Equal points have no direction; both angles are then 0.
  EXPECT_EQ(PathMathUtils::ComputeRotationAngles({0, 0, 0}, {0, 0, 0}, false), (std::pair{0.0f, 0.0f}));
  // At one half the weights are 0.25, 0.5 and 0.25, so x is 0.5 + 0.5 = 1 and y is 0.5 * 2 = 1.
  EXPECT_EQ(PathMathUtils::QuadraticBezier({0, 0, 0}, {1, 2, 0}, {2, 0, 0}, 0.5f), (engine::Vector3{1, 1, 0}));
  // Without a curve the input passes through unchanged, which makes it linear.
  EXPECT_EQ(PathMathUtils::EvaluateCurve(nullptr, 0.3f), 0.3f);
  EXPECT_EQ(PathMathUtils::EvaluateCurve([](float t) { return t * t; }, 0.5f), 0.25f);
}

TEST(GameUtilities, Sha256IsLowerHex) {
  EXPECT_EQ(HashCalculator::CalculateSha256("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

TEST(GameUtilities, DeviceFilters) {
  EXPECT_TRUE(DeviceFilterService::IsIphoneWithNotchOrIsland("iPhone14,2"));
  // The model name is matched with its case.
  EXPECT_FALSE(DeviceFilterService::IsIphoneWithNotchOrIsland("iphone14,2"));
  EXPECT_FALSE(DeviceFilterService::IsIphoneWithNotchOrIsland("iPhone11,8"));
  // Width over height is 0.45 here, 0.5625 in the next line and 0.75 in the last, so the limit
  // lies between the latter two.
  EXPECT_TRUE(DeviceFilterService::IsNarrowDevice(1080, 2400));
  EXPECT_TRUE(DeviceFilterService::IsNarrowDevice(1242, 2208));
  EXPECT_FALSE(DeviceFilterService::IsNarrowDevice(1536, 2048));
}

TEST(GameUtilities, CsvLinesAndRefusedNames) {
  const engine::testing::ScopedDataFolder folder;
  engine::LogCapture log;
  const auto path = CsvSaver::SaveToCsv({{"a", "b"}, {"c"}}, "report.csv");
  // Rows may differ in length and are not padded, and the last one ends with a newline too.
  EXPECT_EQ(engine::ReadWholeFile(path), "a,b\nc\n");
  EXPECT_EQ(log.Messages(), std::vector<std::string>{"CSV saved to: " + (folder.path() / "report.csv").string()});
  // The last name starts inside the folder but climbs out again, as it reduces to `../b.csv`, so
  // checking only the beginning of a name would not be enough.
  for (const char* name : {"../escape.csv", "/tmp/abs.csv", "", "a/../../b.csv"})
    EXPECT_THROW(CsvSaver::SaveToCsv({{"x"}}, name), std::invalid_argument) << name;
}

TEST(GameUtilities, SetAlphaKeepsTheColour) {
  const engine::LogCapture quiet;
  engine::PlayerLoop loop;
  auto& renderer = engine::GameObject::Create("Sprite")->AddComponent<engine::SpriteRenderer>();
  renderer.set_color({0.2f, 0.4f, 0.6f, 1});
  SpriteRendererExtension::SetAlpha(renderer, 0);
  EXPECT_EQ(renderer.color(), (engine::Color{0.2f, 0.4f, 0.6f, 0}));
}

TEST(GameUtilities, RestartReasonIsKept) {
  RestartService service;
  service.SetRestartReason("consent");
  EXPECT_EQ(service.RestartReason(), "consent");
}

}  // namespace
}  // namespace foundation

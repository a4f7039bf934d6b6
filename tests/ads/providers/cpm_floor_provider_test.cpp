/*
 * Runs the floor provider through scripted loads and failures and compares the floor at each point
 * with a worked list. A waterfall turns its lines into prices over the base, orders them from high
 * to low, goes one down at a failure and returns to the top on a load. A range moves up a step on
 * a load and down one on a failure, within its bounds. Without usable settings the base stays as
 * it is. The newcomers' restriction at the end is a separate calculation from the index of a
 * check.
 */
#include "ads/providers/cpm_floor_provider.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/config/cpm_helper.h"
#include "engine/runtime/log.h"

namespace ads {
namespace {

using Settings = CustomAdSlotLayoutCpmFloorProvider::Settings;

// 'S' a load success, 'F' a failure; the floor is read before the first
// event and after each.
struct FloorCase {
  const char* name;
  float base;
  Settings settings;
  std::string events;
  std::vector<float> floors;
};

CpmWaterfall Waterfall(std::vector<WaterfallLine> lines) { return CpmWaterfall{std::move(lines)}; }

Settings WithWaterfall(CpmWaterfall waterfall) { return Settings{std::nullopt, std::move(waterfall)}; }
Settings WithRange(CpmRange range) { return Settings{range, std::nullopt}; }

// Over a base of 3 the lines come to 5, 3 * 2 = 6 and 1, so the floors run 6, 5, 1 and then wrap
// to 6. Over a base of -1, which means no parent revenue, the multiplier line gives -2 and falls
// to the end.
const CpmWaterfall kFiveTimesTwoOne = Waterfall({{"fixed", 5}, {"multiplier", 2}, {"fixed", 1}});
// The numbers are multiples of the base: over 4 the floor starts at 4, steps by 1 and stops at 8.
// Loads beyond the maximum are not saved up, so one failure at 8 goes straight to 7.
const CpmRange kHalfToDouble{.Min = 0.5f, .Initial = 1, .Max = 2, .Step = 0.25f};

std::vector<float> Floors(const FloorCase& c) {
  CustomAdSlotLayoutCpmFloorProvider provider;
  provider.SetBaseCpmFloor(c.base);
  provider.SetSettings(c.settings);
  std::vector<float> floors{provider.CpmFloor()};
  for (const char event : c.events) {
    if (event == 'S')
      provider.OnLoaded();
    else
      provider.OnFailedToLoad();
    floors.push_back(provider.CpmFloor());
  }
  return floors;
}

class CpmFloorTable : public ::testing::TestWithParam<FloorCase> {
 protected:
  engine::LogCapture log;
};

// The rows use numbers that floats hold exactly, such as 0.25 and 2.5, so the lists can be
// compared with plain equality.
TEST_P(CpmFloorTable, FloorsFollowLoadsAndFailures) { EXPECT_EQ(Floors(GetParam()), GetParam().floors); }

INSTANTIATE_TEST_SUITE_P(
    Worked, CpmFloorTable,
    ::testing::Values(
        FloorCase{"WaterfallOverBaseThreeWalksDownAndWraps", 3, WithWaterfall(kFiveTimesTwoOne), "FFF", {6, 5, 1, 6}},
        FloorCase{"WaterfallSuccessReturnsToTheTop", 3, WithWaterfall(kFiveTimesTwoOne), "FFS", {6, 5, 1, 6}},
        FloorCase{"WaterfallWithoutParentRevenueEndsBelowZero", -1, WithWaterfall(kFiveTimesTwoOne), "FF", {5, 1, -2}},
        FloorCase{"RangeStepsUpToItsMaximumAndStops", 4, WithRange(kHalfToDouble), "SSSSSS", {4, 5, 6, 7, 8, 8, 8}},
        FloorCase{"RangeStepsBackFromTheBoundAtOnce", 4, WithRange(kHalfToDouble), "SSSSSSF", {4, 5, 6, 7, 8, 8, 8, 7}},
        FloorCase{"WaterfallWinsOverARange", 3, Settings{kHalfToDouble, kFiveTimesTwoOne}, "S", {6, 6}},
        FloorCase{"NeitherGivesTheBase", 2.5f, Settings{}, "SF", {2.5f, 2.5f, 2.5f}},
        FloorCase{"NeitherAndNoParentMeansNoFloor", -1, Settings{}, "", {-1}}),
    [](const auto& info) { return std::string(info.param.name); });

// Records the configuration leaves undefined: they must give a floor, not
// fail.
INSTANTIATE_TEST_SUITE_P(
    Undefined, CpmFloorTable,
    ::testing::Values(FloorCase{"RangeWithMinAboveMaxKeepsTheBase",
                                4,
                                WithRange({.Min = 2, .Initial = 1, .Max = 0.5f, .Step = 0.25f}),
                                "SSF",
                                {4, 4, 4, 4}},
                      FloorCase{"WaterfallWithoutLinesKeepsTheBase", 3, WithWaterfall(CpmWaterfall{}), "FS", {3, 3, 3}},
                      FloorCase{
                          "WaterfallWithAnEmptyLineListKeepsTheBase", 3, WithWaterfall(Waterfall({})), "F", {3, 3}},
                      FloorCase{"WaterfallOfUnknownLineTypesKeepsTheBase",
                                3,
                                WithWaterfall(Waterfall({{"percent", 5}, {{}, 2}})),
                                "FFF",
                                {3, 3, 3, 3}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CpmHelperTest, NewcomersFloorsDecreaseThenEnd) {
  const NewcomersCpmRestriction restriction{
      .InitialFloor = 10, .StaticDecrease = 1, .MultiplierDecrease = 0.5f, .AppliesForFirstNAdChecks = 3};
  // Step n gives (10 - 1 * n) * 0.5^n: 10, then 9 * 0.5 = 4.5, then 8 * 0.25 = 2. Steps 3 and 4
  // lie past the first 3 checks and give 0.
  const std::vector<float> expected{10, 4.5f, 2, 0, 0};
  for (int step = 0; step < static_cast<int>(expected.size()); ++step)
    EXPECT_FLOAT_EQ(CpmHelper::CalculateNewcomersRestrictionCpm(restriction, step), expected[step]) << "step " << step;
  EXPECT_EQ(CpmHelper::CalculateNewcomersRestrictionCpm({.InitialFloor = 10}, 0), 0) << "applies to no check";
  // Step 1 works out to (1 - 2) * 1 = -1, which is raised to 0.
  EXPECT_EQ(CpmHelper::CalculateNewcomersRestrictionCpm(
                {.InitialFloor = 1, .StaticDecrease = 2, .MultiplierDecrease = 1, .AppliesForFirstNAdChecks = 5}, 1),
            0)
      << "never below zero";
}

}  // namespace
}  // namespace ads

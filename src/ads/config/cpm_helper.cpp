/*
 * Computes CPM floors from a range, a waterfall or the newcomers restriction. Nothing is stored
 * between calls: the caller keeps the step count that UpdateCpmRangeAdjustment returns and passes
 * it in again. That count stops moving once the multiplier sits at a bound.
 */
#include "ads/config/cpm_helper.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <vector>

namespace ads {
namespace {

bool ApproximatelyEqual(float a, float b) {
  // The tolerance grows with the larger value; the tiny constant keeps it above zero, so that 0
  // and 0 pass the strict comparison.
  const float tolerance =
      std::max(0.000001f * std::max(std::fabs(a), std::fabs(b)), 8 * std::numeric_limits<float>::denorm_min());
  return std::fabs(b - a) < tolerance;
}

}  // namespace

float CpmHelper::CalculateCpmRangeMultiplier(int adjustmentSteps, const CpmRange& range) {
  // std::clamp has undefined behaviour when the lower bound exceeds the upper.
  if (range.Min > range.Max) return 1;
  return std::clamp(range.Initial + range.Step * static_cast<float>(adjustmentSteps), range.Min, range.Max);
}

int CpmHelper::UpdateCpmRangeAdjustment(int current, int step, const std::optional<CpmRange>& range) {
  if (!range) return current;
  const float before = CalculateCpmRangeMultiplier(current, *range);
  const float after = CalculateCpmRangeMultiplier(current + step, *range);
  // With Initial 1, Step 0.5 and Max 2, a count of 2 already gives 2, so a further step up is
  // dropped and the next step down takes effect at once, giving 1.5.
  return ApproximatelyEqual(before, after) ? current : current + step;
}

float CpmHelper::CalculateWaterfallCpm(float cpm, int waterfallLine, const CpmWaterfall& waterfall) {
  std::vector<float> candidates;
  if (waterfall.Lines) {
    for (const auto& line : *waterfall.Lines) {
      if (line.Type == "fixed")
        candidates.push_back(line.Value);
      else if (line.Type == "multiplier")
        candidates.push_back(line.Value * cpm);
    }
  }
  if (candidates.empty()) return cpm;
  std::ranges::sort(candidates, std::greater<>());
  const int count = static_cast<int>(candidates.size());
  return candidates[static_cast<std::size_t>(((waterfallLine % count) + count) % count)];
}

float CpmHelper::CalculateNewcomersRestrictionCpm(const NewcomersCpmRestriction& restriction, int step) {
  if (step >= restriction.AppliesForFirstNAdChecks) return 0;
  const auto decrease = static_cast<float>(std::pow(static_cast<double>(restriction.MultiplierDecrease), step));
  // With floor 10, static decrease 2 and multiplier 0.5, step 1 gives (10 - 2) × 0.5 = 4. Step 6
  // would go below zero, which would mean no floor, so the result stops at 0.
  return std::max((restriction.InitialFloor - restriction.StaticDecrease * static_cast<float>(step)) * decrease, 0.0f);
}

}  // namespace ads

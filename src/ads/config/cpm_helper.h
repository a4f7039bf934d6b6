#pragma once

#include <optional>

#include "ads/api/ads_config.h"

namespace ads {

// The CPM floor arithmetic, in single precision unless noted. A negative
// floor means no floor.
struct CpmHelper {
  // Initial + Step × steps, clamped to [Min, Max]. A range whose Min exceeds
  // its Max has no bounds to clamp to and counts as absent: 1.
  static float CalculateCpmRangeMultiplier(int adjustmentSteps, const CpmRange& range);
  // `current` moved by `step`, unless that leaves the multiplier where it
  // was (the range sits at a bound); without a range, `current`.
  static int UpdateCpmRangeAdjustment(int current, int step, const std::optional<CpmRange>& range);
  static float CalculateRangeCpm(float cpm, int adjustmentSteps, const CpmRange& range) {
    return CalculateCpmRangeMultiplier(adjustmentSteps, range) * cpm;
  }
  // The candidates ("fixed" values, "multiplier" values × `cpm`) sorted
  // highest first, taken at `waterfallLine` modulo their number; `cpm`
  // itself when no line yields a candidate.
  static float CalculateWaterfallCpm(float cpm, int waterfallLine, const CpmWaterfall& waterfall);
  // The newcomers floor at check `step` (0-based): 0 from
  // AppliesForFirstNAdChecks on; the power in double precision.
  static float CalculateNewcomersRestrictionCpm(const NewcomersCpmRestriction& restriction, int step);
};

}  // namespace ads

#pragma once

#include <optional>
#include <vector>

#include "ads/stats/revenue_amount.h"
#include "foundation/json_codec.h"

namespace ads {

// Read from the root of the configuration document.
struct RevenueThresholdConfig {
  RevenueAmount Threshold;
  std::optional<std::vector<RevenueAmount>> ThresholdSteps;
  GLIMO_JSON_RECORD(RevenueThresholdConfig, GLIMO_JSON_NAMED(Threshold, "client_ad_revenue_threshold"),
                    GLIMO_JSON_NAMED(ThresholdSteps, "ccrtcumulative_thresholds"))
};

// Read from the root of the configuration document.
struct TimeFrameConfig {
  int TimeFrameInHours = 0;
  GLIMO_JSON_RECORD(TimeFrameConfig, GLIMO_JSON_NAMED(TimeFrameInHours, "client_ad_revenue_timeframe"))
};

// The player's lifetime ad revenue and the thresholds it has reached, kept
// in "AdsEvents/RevenueThresholdData.json".
struct RevenueThresholdData {
  static constexpr const char* kPath = "AdsEvents/RevenueThresholdData.json";

  bool IsEventLogged = false;
  RevenueAmount CumulativeRevenue;
  std::optional<std::vector<RevenueAmount>> ThresholdSteps;
  int ReachedThresholdsCount = 0;
  GLIMO_JSON_RECORD(RevenueThresholdData, GLIMO_JSON_NAMED(IsEventLogged, "is_event_logged"),
                    GLIMO_JSON_NAMED(CumulativeRevenue, "cumulative_revenue"),
                    GLIMO_JSON_NAMED(ThresholdSteps, "threshold_steps"),
                    GLIMO_JSON_NAMED(ReachedThresholdsCount, "reached_thresholds_count"))

  bool operator==(const RevenueThresholdData&) const = default;
};

}  // namespace ads

/*
 * Adds the revenue of impressions to a stored lifetime total and reports when it reaches a
 * one-time threshold or the next step of a ladder. ProcessEvent updates the record in memory,
 * saves it and sends events only after that. MigrateFromPlatform builds such a record from
 * separate preference keys.
 */
#include "ads/stats/revenue_threshold_tracker.h"

#include <algorithm>
#include <stdexcept>

#include "ads/stats/impression_event.h"
#include "analytics/api/i_analytics.h"
#include "engine/prefs/player_prefs.h"
#include "engine/runtime/log.h"

namespace ads {
namespace {

// The sum of the ladder up to and including step `count` (the last step
// repeats for ever).
RevenueAmount NextThreshold(const std::vector<RevenueAmount>& steps, int count) {
  RevenueAmount sum;
  // Steps of 1 and 2 give 1 for count 0, 3 for count 1 and 5 for count 2. The ladder must not be
  // empty, since the size minus one would wrap around; ProcessEvent checks that first.
  for (int i = 0; i <= count; ++i) sum += steps[std::min<std::size_t>(i, steps.size() - 1)];
  return sum;
}

}  // namespace

// The fields are read in order and the first failure ends the reading: it is logged, earlier
// fields keep their values and the rest stay at their defaults. An unreadable revenue text thus
// leaves the logged flag as read but the total and the count at zero.
RevenueThresholdData RevenueThresholdTracker::MigrateFromPlatform() {
  RevenueThresholdData data;
  try {
    data.IsEventLogged = engine::PlayerPrefs::GetInt("KVR_AppsFlyer_CustomClientRevenueThresholdReached", 0) == 1;
    const std::string revenue = engine::PlayerPrefs::GetString("KVR_AppsFlyer_CumulativeRevenue", "0.0");
    const auto parsed = RevenueAmount::Parse(revenue);
    if (!parsed) throw std::invalid_argument("not a decimal number: " + revenue);
    data.CumulativeRevenue = *parsed;
    data.ReachedThresholdsCount = engine::PlayerPrefs::GetInt("KVR_AppsFlyer_ReachedThresholdsCount", 0);
    const std::string steps = engine::PlayerPrefs::GetString("KVR_AppsFlyer_SavedRevenueThresholds", "");
    if (!steps.empty()) {
      // Read into a local first, so steps that fail to parse leave ThresholdSteps unset rather
      // than half filled.
      std::vector<RevenueAmount> read;
      Calmorren::Serialization::FromJson(Calmorren::Serialization::Json::parse(steps), read);
      data.ThresholdSteps = std::move(read);
    }
  } catch (const std::exception& error) {
    engine::Log::Exception(error);
  }
  return data;
}

void RevenueThresholdTracker::ProcessEvent(Calmorren::Analytics::AnalyticsEvent& analyticsEvent,
                                           Calmorren::Analytics::IAnalytics& analytics) {
  const auto impression = ImpressionEvent::From(analyticsEvent);
  if (!impression) return;
  // Loaded on the first impression; later ones continue from the record in memory, whereas the
  // configuration is loaded anew each time.
  if (!data_) data_ = dataSource_->Load().Result.value_or(RevenueThresholdData{});
  const RevenueThresholdConfig config = configSource_->Load().Result.value_or(RevenueThresholdConfig{});
  RevenueThresholdData& data = *data_;

  data.CumulativeRevenue += impression->Revenue;
  // The saved flag makes this a single report per record, however far the total grows.
  const bool thresholdReached = !data.IsEventLogged && data.CumulativeRevenue >= config.Threshold;
  if (thresholdReached) data.IsEventLogged = true;

  const std::vector<RevenueAmount> noSteps;
  // Steps saved in the record win over configured ones. `noSteps` is a named local because `steps`
  // is a reference and needs a live vector to bind to.
  const auto& steps = data.ThresholdSteps && !data.ThresholdSteps->empty() ? *data.ThresholdSteps
                      : config.ThresholdSteps                              ? *config.ThresholdSteps
                                                                           : noSteps;
  std::optional<RevenueAmount> stepAmount;
  // At most one step is counted per impression, so a total that passes several of them catches up
  // over the following impressions.
  if (!steps.empty() && data.CumulativeRevenue >= NextThreshold(steps, data.ReachedThresholdsCount)) {
    ++data.ReachedThresholdsCount;
    stepAmount = steps[std::min<std::size_t>(data.ReachedThresholdsCount, steps.size() - 1)];
    // The first step reached fixes the ladder in the record, so a later change of configuration
    // cannot shift the sums that the count refers to.
    if (!data.ThresholdSteps || data.ThresholdSteps->empty()) data.ThresholdSteps = steps;
  }
  // Unsaved, a reached threshold would be reported again after a restart.
  if (dataSource_->Save(data).IsError()) return;

  // One impression can send both events: this one carries the total as an exact decimal, the other
  // the impression's own revenue as a double.
  if (thresholdReached)
    analytics.SendRevenueThresholdEvent(Calmorren::Analytics::Decimal(data.CumulativeRevenue.ToText()));
  if (stepAmount)
    analytics.SendCumulativeRevenueThresholdEvent(impression->AdPlatform, impression->AdSource, impression->AdUnitName,
                                                  impression->AdFormat, impression->Revenue.Dollars(),
                                                  std::string("USD"), stepAmount->Dollars());
}

}  // namespace ads

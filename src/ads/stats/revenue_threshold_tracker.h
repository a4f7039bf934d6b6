#pragma once

#include <memory>
#include <optional>

#include "ads/stats/revenue_records.h"
#include "analytics/api/analytics_plugins.h"
#include "foundation/data_source.h"

namespace ads {

// Adds up the player's lifetime impression revenue in its saved record and
// reports once when it reaches the configured threshold, then each step of
// the configured ladder (at most one step per impression). The record is
// saved before the events go out, so a crash in between loses an event
// rather than sending it twice.
class RevenueThresholdTracker final : public Calmorren::Analytics::IAnalyticsPostprocessor {
 public:
  RevenueThresholdTracker(std::shared_ptr<Calmorren::Data::IDataSource<RevenueThresholdConfig>> configSource,
                          std::shared_ptr<Calmorren::Data::IMutableDataSource<RevenueThresholdData>> dataSource)
      : configSource_(std::move(configSource)), dataSource_(std::move(dataSource)) {}

  void ProcessEvent(Calmorren::Analytics::AnalyticsEvent& analyticsEvent,
                    Calmorren::Analytics::IAnalytics& analytics) override;

  // The record a first run starts from: the sums an earlier attribution
  // integration kept in the "KVR_AppsFlyer_*" preferences. A failure is
  // logged and keeps what was read before it.
  static RevenueThresholdData MigrateFromPlatform();

 private:
  std::shared_ptr<Calmorren::Data::IDataSource<RevenueThresholdConfig>> configSource_;
  std::shared_ptr<Calmorren::Data::IMutableDataSource<RevenueThresholdData>> dataSource_;
  std::optional<RevenueThresholdData> data_;
};

}  // namespace ads

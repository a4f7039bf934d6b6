#pragma once

#include <memory>

#include "ads/stats/revenue_records.h"
#include "analytics/api/analytics_plugins.h"
#include "backend/api/i_app_info_provider.h"
#include "foundation/data_source.h"
#include "foundation/lifecycle/system_date_time_provider.h"

namespace ads {

// Whether more hours than the configured time frame have passed since
// install (with the default of 0: from the first moment on).
class TimeFrameChecker {
 public:
  TimeFrameChecker(std::shared_ptr<Calmorren::DateTimeProvider::IDateTimeProvider> dateTimeProvider,
                   std::shared_ptr<Calmorren::AppInfo::IAppInfoProvider> appInfoProvider,
                   std::shared_ptr<Calmorren::Data::IDataSource<TimeFrameConfig>> timeFrameConfigDataSource)
      : dateTimeProvider_(std::move(dateTimeProvider)),
        appInfoProvider_(std::move(appInfoProvider)),
        timeFrameConfigDataSource_(std::move(timeFrameConfigDataSource)) {}

  [[nodiscard]] bool IsTimeFrameEnded() const;

 private:
  std::shared_ptr<Calmorren::DateTimeProvider::IDateTimeProvider> dateTimeProvider_;
  std::shared_ptr<Calmorren::AppInfo::IAppInfoProvider> appInfoProvider_;
  std::shared_ptr<Calmorren::Data::IDataSource<TimeFrameConfig>> timeFrameConfigDataSource_;
};

// Keeps every event of its category from all sinks once the time frame has
// ended.
class TimeFramedEventsPreprocessor final : public Calmorren::Analytics::IAnalyticsPreprocessor {
 public:
  explicit TimeFramedEventsPreprocessor(TimeFrameChecker checker) : checker_(std::move(checker)) {}

  void ProcessEvent(Calmorren::Analytics::AnalyticsEvent& analyticsEvent) override;

 private:
  TimeFrameChecker checker_;
};

}  // namespace ads

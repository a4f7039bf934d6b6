#pragma once

#include <memory>
#include <string>
#include <vector>

#include "analytics/api/i_analytics.h"
#include "analytics/api/i_analytics_proxy.h"
#include "analytics/event_counter.h"
#include "analytics/milestone_helper.h"

namespace Calmorren::Analytics {

// The hub's own name for the counter type (its EventCounter() hides it).
using EventCounterFile = EventCounter;

// The analytics hub. Errors inside the pipeline go to the engine's
// exception log: a failing sink is skipped, any other failing step ends the
// event (which has been counted by then). Main thread only; plug-ins may
// send further events from inside their calls.
class Analytics final : public IAnalytics {
 public:
  Analytics(std::shared_ptr<IAnalyticsProxy> proxy, CategoryMap<IAnalyticsDecorator> decorators,
            CategoryMap<IAnalyticsPostprocessor> postprocessors, CategoryMap<IAnalyticsPreprocessor> preprocessors,
            CategoryMap<IAnalyticsSink> sinks);

  // Made on first use over the counts file, counting new names unless this
  // is the first run after an app update.
  IEventCounter& EventCounter() override;
  void Init() override;
  void SendEvent(AnalyticsEvent& analyticsEvent) override;
  void AddDecorators(const std::vector<std::shared_ptr<IAnalyticsDecorator>>& decorators,
                     const std::vector<std::string>& eventCategories) override;
  void AddSinks(const std::vector<std::shared_ptr<IAnalyticsSink>>& sinks,
                const std::vector<std::string>& eventCategories) override;
  void AddPreprocessors(const std::vector<std::shared_ptr<IAnalyticsPreprocessor>>& preprocessors,
                        const std::vector<std::string>& eventCategories) override;
  void AddPostprocessors(const std::vector<std::shared_ptr<IAnalyticsPostprocessor>>& postprocessors,
                         const std::vector<std::string>& eventCategories) override;

  [[nodiscard]] const MilestoneTables& Milestones() const { return _milestoneTables; }
  // Hands the event to the sinks of its own sink map, category by category.
  void DeliverToSinks(AnalyticsEvent& analyticsEvent);

 private:
  void ThrowIfInitialized() const;

  std::shared_ptr<IAnalyticsProxy> _proxy;
  CategoryMap<IAnalyticsDecorator> _decorators;
  CategoryMap<IAnalyticsPostprocessor> _postprocessors;
  CategoryMap<IAnalyticsPreprocessor> _preprocessors;
  CategoryMap<IAnalyticsSink> _sinks;
  MilestoneTables _milestoneTables = MilestoneTables::BuiltIn();
  MilestoneHelper _milestoneHelper;
  bool _initialized = false;
  std::unique_ptr<EventCounterFile> _eventCounter;
};

}  // namespace Calmorren::Analytics

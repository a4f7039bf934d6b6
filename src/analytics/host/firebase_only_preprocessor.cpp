/*
 * Replaces the sink map of "FirebaseOnly" events with one that holds only Firebase sinks; other
 * events pass untouched.
 */
#include "analytics/host/firebase_only_preprocessor.h"

#include <algorithm>

#include "analytics/host/firebase_analytics_sink.h"

namespace Calmorren::Analytics {

void FirebaseOnlyPreprocessor::ProcessEvent(AnalyticsEvent& analyticsEvent) {
  const auto& categories = analyticsEvent.Categories;
  if (!categories || std::ranges::find(*categories, "FirebaseOnly") == categories->end()) return;
  // Filtering is redone only when the event carries a different map from the last one.
  if (!filteredFrom_.SharesWith(analyticsEvent.Sinks)) {
    filteredFrom_ = analyticsEvent.Sinks;
    filtered_ = analyticsEvent.Sinks;
    // Walks the unfiltered copy while erasing from the other. Categories stay in place, even with
    // no sinks left.
    for (const auto& [category, unused] : filteredFrom_.entries())
      std::erase_if(*filtered_.Find(category),
                    [](const auto& sink) { return dynamic_cast<FirebaseAnalyticsSink*>(sink.get()) == nullptr; });
  }
  analyticsEvent.Sinks = filtered_;
}

}  // namespace Calmorren::Analytics

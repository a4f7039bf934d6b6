#include "analytics/host/firebase_only_preprocessor.h"

#include <algorithm>

#include "analytics/host/firebase_analytics_sink.h"

namespace Calmorren::Analytics {

void FirebaseOnlyPreprocessor::ProcessEvent(AnalyticsEvent& analyticsEvent) {
  const auto& categories = analyticsEvent.Categories;
  if (!categories || std::ranges::find(*categories, "FirebaseOnly") == categories->end()) return;
  for (const auto& [category, unused] : analyticsEvent.Sinks.entries()) {
    auto* sinks = analyticsEvent.Sinks.Find(category);
    std::erase_if(*sinks, [](const auto& sink) { return dynamic_cast<FirebaseAnalyticsSink*>(sink.get()) == nullptr; });
  }
}

}  // namespace Calmorren::Analytics

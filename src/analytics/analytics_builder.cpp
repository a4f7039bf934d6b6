/*
 * Collects plug-ins into one category map per kind and moves the maps into a new hub. Each With
 * method leaves the duplicate check to AddUniqueItems and returns the builder, so calls can be
 * chained.
 */
#include "analytics/analytics_builder.h"

#include "analytics/analytics.h"

namespace Calmorren::Analytics {

AnalyticsBuilder& AnalyticsBuilder::WithSinks(const List<IAnalyticsSink>& sinks, const Categories& eventCategories) {
  AddUniqueItems(_sinks, sinks, eventCategories);
  return *this;
}

AnalyticsBuilder& AnalyticsBuilder::WithDecorators(const List<IAnalyticsDecorator>& decorators,
                                                   const Categories& eventCategories) {
  AddUniqueItems(_decorators, decorators, eventCategories);
  return *this;
}

AnalyticsBuilder& AnalyticsBuilder::WithPreprocessors(const List<IAnalyticsPreprocessor>& preprocessors,
                                                      const Categories& eventCategories) {
  AddUniqueItems(_preprocessors, preprocessors, eventCategories);
  return *this;
}

AnalyticsBuilder& AnalyticsBuilder::WithPostprocessors(const List<IAnalyticsPostprocessor>& postprocessors,
                                                       const Categories& eventCategories) {
  AddUniqueItems(_postprocessors, postprocessors, eventCategories);
  return *this;
}

// The four maps are moved out and the proxy is copied, so a second call could not count on the
// registrations still being there. Plug-ins added after this go through the hub's own Add methods.
std::shared_ptr<IAnalytics> AnalyticsBuilder::Build() {
  return std::make_shared<Analytics>(_proxy, std::move(_decorators), std::move(_postprocessors),
                                     std::move(_preprocessors), std::move(_sinks));
}

}  // namespace Calmorren::Analytics

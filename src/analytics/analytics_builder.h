/*
 * Gathers the analytics hub's plug-ins by kind and category before the hub exists. Each general
 * With method fills one of four maps, and the macro-made shortcuts forward to these methods with a
 * single category. Build ends the chain by moving the maps into the hub.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "analytics/api/i_analytics.h"
#include "analytics/api/i_analytics_proxy.h"

namespace Calmorren::Analytics {

// Registers the hub's plug-ins per category (a plug-in whose concrete type
// is already under a category is skipped there), then builds the hub.
// Used once: Build hands the registrations over.
class AnalyticsBuilder {
 public:
  // As each With method names its interface type, a caller can pass a braced list of pointers to
  // concrete plug-ins and have them converted.
  template <class Plugin>
  using List = std::vector<std::shared_ptr<Plugin>>;
  using Categories = std::vector<std::string>;

  // The proxy must not be null: the hub calls through it without a check.
  explicit AnalyticsBuilder(std::shared_ptr<IAnalyticsProxy> proxy) : _proxy(std::move(proxy)) {}

  // Each plug-in is offered to each category given: two sinks with two categories make up to four
  // registrations.
  AnalyticsBuilder& WithSinks(const List<IAnalyticsSink>& sinks, const Categories& eventCategories);
  AnalyticsBuilder& WithDecorators(const List<IAnalyticsDecorator>& decorators, const Categories& eventCategories);
  AnalyticsBuilder& WithPreprocessors(const List<IAnalyticsPreprocessor>& preprocessors,
                                      const Categories& eventCategories);
  // The shortcuts below take the category string from the macro argument's spelling:
  // WithGlobalSinks(plugins) is WithSinks(plugins, {"Global"}). Renaming an entry in the category
  // list therefore also renames the category that events have to carry.
  AnalyticsBuilder& WithPostprocessors(const List<IAnalyticsPostprocessor>& postprocessors,
                                       const Categories& eventCategories);

  // One shortcut per category and kind: WithGlobalSinks, WithGamePlayCoreDecorators, ...
#define GLIMO_ANALYTICS_CATEGORY(category)                                                         \
  AnalyticsBuilder& With##category##Preprocessors(const List<IAnalyticsPreprocessor>& plugins) {   \
    return WithPreprocessors(plugins, {#category});                                                \
  }                                                                                                \
  AnalyticsBuilder& With##category##Postprocessors(const List<IAnalyticsPostprocessor>& plugins) { \
    return WithPostprocessors(plugins, {#category});                                               \
  }                                                                                                \
  AnalyticsBuilder& With##category##Decorators(const List<IAnalyticsDecorator>& plugins) {         \
    return WithDecorators(plugins, {#category});                                                   \
  }                                                                                                \
  AnalyticsBuilder& With##category##Sinks(const List<IAnalyticsSink>& plugins) {                   \
    return WithSinks(plugins, {#category});                                                        \
  }
#include "analytics/analytics_categories.inc"
#undef GLIMO_ANALYTICS_CATEGORY

  // The hub comes back uninitialized: it refuses events until its Init has run, and further
  // registrations afterwards.
  [[nodiscard]] std::shared_ptr<IAnalytics> Build();

 private:
  std::shared_ptr<IAnalyticsProxy> _proxy;
  CategoryMap<IAnalyticsDecorator> _decorators;
  CategoryMap<IAnalyticsPostprocessor> _postprocessors;
  CategoryMap<IAnalyticsPreprocessor> _preprocessors;
  CategoryMap<IAnalyticsSink> _sinks;
};

}  // namespace Calmorren::Analytics

/*
 * Decides whether an event's current count is a milestone and, if so, renames the event and hands
 * it to the sinks. The lists come from the remote configuration first and from the built-in tables
 * second. The count comes from the event counter held by Analytics, so it must already include the
 * event being handled.
 */
#include "analytics/milestone_helper.h"

#include <algorithm>

#include "analytics/analytics.h"
#include "analytics/api/i_analytics.h"

namespace Calmorren::Analytics {
namespace {

struct Step {
  std::int32_t from, to, step;
};

// Expands ranges into one flat list, both ends included: {25, 50, 5} gives 25, 30, 35, 40, 45, 50.
// Each step must be positive, or the loop would not advance towards its end.
std::vector<std::int32_t> Steps(std::initializer_list<Step> ranges) {
  std::vector<std::int32_t> values;
  for (const Step& range : ranges)
    for (std::int32_t value = range.from; value <= range.to; value += range.step) values.push_back(value);
  return values;
}

}  // namespace

MilestoneTables MilestoneTables::BuiltIn() {
  // List A for game ends and level progressions, list B for impressions.
  const auto listA = Steps(
      {{1, 20, 1}, {25, 50, 5}, {60, 100, 10}, {125, 250, 25}, {300, 500, 50}, {600, 2500, 100}, {2750, 10000, 250}});
  // Gives 5, 10, 15, 20, 25, 30, then 40, 50 and so on to 150; 35 is not a milestone.
  const auto listB = Steps({{5, 30, 5}, {40, 150, 10}});
  MilestoneTables tables;
  tables.AttributeMilestones = {{EventNames::GlimoGameGameEndEvent, listA},
                                {EventNames::GlimoGameLevelProgressionEvent, listA},
                                {EventNames::AdImpression, listB},
                                {EventNames::AdImpressionInterstitial, listB},
                                {EventNames::AdImpressionRewarded, listB}};
  for (const char* name :
       {EventNames::AdImpression, EventNames::AdImpressionInterstitial, EventNames::AdImpressionRewarded})
    tables.MilestoneFormats[name] = std::string(name) + "{0}";
  tables.SendMilestonesOnly = {EventNames::AdImpression};
  return tables;
}

MilestoneHelper::MilestoneHelper(Analytics& analytics, std::shared_ptr<IAnalyticsProxy> proxy)
    : _analytics(analytics), _proxy(std::move(proxy)) {}

std::optional<std::vector<std::int32_t>> MilestoneHelper::GetMilestonesForEvent(const std::string& eventName) {
  // The proxy is asked on each call until it returns a map. That map is then kept for the helper's
  // lifetime, so later remote changes are not picked up.
  if (!_serverMilestones) _serverMilestones = _proxy->GetConfigData().AnalyticsMilestones;
  if (_serverMilestones) {
    // A remote list wins even when it is empty, which switches off the milestones of that event.
    if (const auto it = _serverMilestones->find(eventName); it != _serverMilestones->end()) return it->second;
  }
  const auto& builtIn = _analytics.Milestones().AttributeMilestones;
  if (const auto it = builtIn.find(eventName); it != builtIn.end()) return it->second;
  return std::nullopt;
}

// Changes the caller's event in place. List, count and format are all looked up under the original
// name, so the rename has to come last. A game end counted 25 gets "_25" appended; one counted 21
// is in no built-in range and leaves the event untouched.
void MilestoneHelper::SendMilestoneEvent(AnalyticsEvent& analyticsEvent) {
  const auto milestones = GetMilestonesForEvent(analyticsEvent.Name);
  if (!milestones) return;
  const auto count = _analytics.EventCounter().TryGetEventCount(analyticsEvent.Name);
  if (!count || std::find(milestones->begin(), milestones->end(), *count) == milestones->end()) return;
  const auto& formats = _analytics.Milestones().MilestoneFormats;
  if (const auto it = formats.find(analyticsEvent.Name); it != formats.end()) {
    std::string name = it->second;
    // The format must contain "{0}", as all built-in ones do; without it, replace would throw
    // std::out_of_range.
    name.replace(name.find("{0}"), 3, std::to_string(*count));
    analyticsEvent.Name = std::move(name);
  } else {
    analyticsEvent.Name += "_" + std::to_string(*count);
  }
  _analytics.DeliverToSinks(analyticsEvent);
}

}  // namespace Calmorren::Analytics

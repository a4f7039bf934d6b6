/*
 * Runs each event through a fixed pipeline: count, preprocessors, decorators, sinks,
 * postprocessors, milestones. Plug-ins are looked up by the event's categories, while delivery
 * uses the sink map carried by the event, so an earlier step can narrow it for that event alone.
 * Init splits the hub's life in two: registration works only before it, sending only after it.
 */
#include "analytics/analytics.h"

#include <algorithm>
#include <stdexcept>

#include "engine/runtime/log.h"

namespace Calmorren::Analytics {
namespace {

// Returns a reference into the event, so callers that run plug-ins copy it. A missing list throws;
// an empty one passes and matches no plug-in.
const std::vector<std::string>& CategoriesOf(const AnalyticsEvent& analyticsEvent) {
  if (!analyticsEvent.Categories)
    throw std::invalid_argument("The analytics event " + analyticsEvent.Name + " has no category list");
  return *analyticsEvent.Categories;
}

// Calls `call` on every plug-in of the event's categories, in the event's
// category order. A plug-in that changes the category list ends the event.
template <class Plugin, class Call>
void ForEachPlugin(AnalyticsEvent& analyticsEvent, const CategoryMap<Plugin>& map, const Call& call) {
  // A copy, since a plug-in gets the event by reference and could replace the list under this
  // loop. It is also what the check below compares against.
  const std::vector<std::string> categories = CategoriesOf(analyticsEvent);
  for (const std::string& category : categories) {
    const auto* list = map.Find(category);
    if (list == nullptr) continue;
    for (const auto& plugin : *list) {
      call(*plugin);
      if (analyticsEvent.Categories != categories)
        throw std::logic_error("The categories of the analytics event " + analyticsEvent.Name +
                               " were changed while it was processed");
    }
  }
}

}  // namespace

// The helper receives *this before _initialized and _eventCounter are constructed (they are
// declared after it), so its constructor must not call back into the hub. It gets the member
// _proxy because the parameter has been moved from by then.
Analytics::Analytics(std::shared_ptr<IAnalyticsProxy> proxy, CategoryMap<IAnalyticsDecorator> decorators,
                     CategoryMap<IAnalyticsPostprocessor> postprocessors,
                     CategoryMap<IAnalyticsPreprocessor> preprocessors, CategoryMap<IAnalyticsSink> sinks)
    : _proxy(std::move(proxy)),
      _decorators(std::move(decorators)),
      _postprocessors(std::move(postprocessors)),
      _preprocessors(std::move(preprocessors)),
      _sinks(std::move(sinks)),
      _milestoneHelper(*this, _proxy) {}

IEventCounter& Analytics::EventCounter() {
  // UpdatingUser is asked only here, so its answer at the first call holds for as long as this
  // counter lives.
  if (!_eventCounter)
    _eventCounter = std::make_unique<EventCounterFile>(EventCounterFile::FilePath(), !_proxy->UpdatingUser());
  return *_eventCounter;
}

void Analytics::Init() {
  if (_initialized) return;
  std::vector<IAnalyticsSink*> seen;
  for (const auto& [category, list] : _sinks.entries()) {
    for (const auto& sink : list) {
      // A sink registered under several categories is still initialized once. The comparison is by
      // address, so two objects of one type are both initialized.
      if (std::find(seen.begin(), seen.end(), sink.get()) != seen.end()) continue;
      seen.push_back(sink.get());
      // One sink's failure does not keep the others from starting, nor the hub from becoming
      // initialized.
      try {
        sink->Initialize();
      } catch (...) {
        engine::Log::Exception(std::current_exception());
      }
    }
  }
  // Set last, so an event sent from inside a sink's Initialize is still refused and logged.
  _initialized = true;
}

void Analytics::SendEvent(AnalyticsEvent& analyticsEvent) {
  try {
    if (!_initialized) throw NotInitializedException();
    // Comes before the preprocessors, which may clear or change the map; whatever the caller had
    // put there is replaced.
    analyticsEvent.Sinks = _sinks;
    EventCounter().IncrementCount(analyticsEvent.Name);
    ForEachPlugin(analyticsEvent, _preprocessors,
                  [&](IAnalyticsPreprocessor& plugin) { plugin.ProcessEvent(analyticsEvent); });
    ForEachPlugin(analyticsEvent, _decorators,
                  [&](IAnalyticsDecorator& plugin) { plugin.DecorateEvent(analyticsEvent); });
    // A milestones-only event skips just the sinks; postprocessors and the milestone step still
    // see it.
    if (!_milestoneTables.SendMilestonesOnly.contains(analyticsEvent.Name)) DeliverToSinks(analyticsEvent);
    ForEachPlugin(analyticsEvent, _postprocessors,
                  [&](IAnalyticsPostprocessor& plugin) { plugin.ProcessEvent(analyticsEvent, *this); });
    _milestoneHelper.SendMilestoneEvent(analyticsEvent);
  } catch (...) {
    engine::Log::Exception(std::current_exception());
  }
}

void Analytics::DeliverToSinks(AnalyticsEvent& analyticsEvent) {
  // Unlike ForEachPlugin, a changed category list is no error here: delivery goes on with the
  // categories it started with. A sink registered under two of the event's categories is called
  // twice.
  const std::vector<std::string> categories = CategoriesOf(analyticsEvent);
  for (const std::string& category : categories) {
    // The category's sinks as they are now, whatever a sink changes: a copy
    // of the registry, shared until the event's is changed.
    const CategoryMap<IAnalyticsSink> sinks = analyticsEvent.Sinks;
    const auto* list = sinks.Find(category);
    if (list == nullptr) continue;
    for (const auto& sink : *list) {
      try {
        sink->SendEvent(analyticsEvent);
      } catch (...) {
        engine::Log::Exception(std::current_exception());
      }
    }
  }
}

// Registration closes with Init because sinks are initialized only there; one added later would
// get events without ever being initialized.
void Analytics::ThrowIfInitialized() const {
  if (_initialized) throw AlreadyInitializedException();
}

void Analytics::AddDecorators(const std::vector<std::shared_ptr<IAnalyticsDecorator>>& decorators,
                              const std::vector<std::string>& eventCategories) {
  ThrowIfInitialized();
  AddUniqueItems(_decorators, decorators, eventCategories);
}

void Analytics::AddSinks(const std::vector<std::shared_ptr<IAnalyticsSink>>& sinks,
                         const std::vector<std::string>& eventCategories) {
  ThrowIfInitialized();
  AddUniqueItems(_sinks, sinks, eventCategories);
}

void Analytics::AddPreprocessors(const std::vector<std::shared_ptr<IAnalyticsPreprocessor>>& preprocessors,
                                 const std::vector<std::string>& eventCategories) {
  ThrowIfInitialized();
  AddUniqueItems(_preprocessors, preprocessors, eventCategories);
}

void Analytics::AddPostprocessors(const std::vector<std::shared_ptr<IAnalyticsPostprocessor>>& postprocessors,
                                  const std::vector<std::string>& eventCategories) {
  ThrowIfInitialized();
  AddUniqueItems(_postprocessors, postprocessors, eventCategories);
}

}  // namespace Calmorren::Analytics

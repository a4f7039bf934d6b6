#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "analytics/api/analytics_event.h"
#include "analytics/api/analytics_plugins.h"
#include "analytics/api/detail/for_each_macro.h"
#include "analytics/api/i_event_counter.h"

namespace Calmorren::Analytics {

// Argument types of the typed send operations.
namespace EventArgs {
using Text = std::optional<std::string>;
using Int32 = std::int32_t;
using Int64 = std::int64_t;
using Float32 = float;
using Float64 = double;
using Bool = bool;
using DecimalArg = Decimal;
using IntMapArg = std::optional<IntMap>;
using OptionalIntMapArg = std::optional<OptionalIntMap>;
}  // namespace EventArgs

// The name of every catalogue event, by its record name
// (EventNames::GlimoGameGameEndEvent is "Game_End").
struct EventNames {
#define GLIMO_ANALYTICS_EVENT(Record, name, categories, constants, fields) static constexpr const char* Record = name;
#include "analytics/api/event_catalogue.inc"
#undef GLIMO_ANALYTICS_EVENT
};

// A plug-in added after Init.
class AlreadyInitializedException : public std::exception {
 public:
  [[nodiscard]] const char* what() const noexcept override {
    return "Exception of type 'AlreadyInitializedException' was thrown.";
  }
};
// An event sent before Init.
class NotInitializedException : public std::exception {
 public:
  [[nodiscard]] const char* what() const noexcept override {
    return "Exception of type 'NotInitializedException' was thrown.";
  }
};

// The analytics hub. Every event runs through the plug-ins registered for
// its categories: preprocessors, decorators, sinks, postprocessors, then
// the milestone re-send. SendEvent and the typed senders never throw.
class IAnalytics {
 public:
  virtual ~IAnalytics() = default;

  virtual IEventCounter& EventCounter() = 0;
  virtual void Init() = 0;
  virtual void SendEvent(AnalyticsEvent& analyticsEvent) = 0;
  // Before Init only; afterwards they throw AlreadyInitializedException.
  virtual void AddDecorators(const std::vector<std::shared_ptr<IAnalyticsDecorator>>& decorators,
                             const std::vector<std::string>& eventCategories) = 0;
  virtual void AddSinks(const std::vector<std::shared_ptr<IAnalyticsSink>>& sinks,
                        const std::vector<std::string>& eventCategories) = 0;
  virtual void AddPreprocessors(const std::vector<std::shared_ptr<IAnalyticsPreprocessor>>& preprocessors,
                                const std::vector<std::string>& eventCategories) = 0;
  virtual void AddPostprocessors(const std::vector<std::shared_ptr<IAnalyticsPostprocessor>>& postprocessors,
                                 const std::vector<std::string>& eventCategories) = 0;

  // The typed send operations of the catalogue.
#define GLIMO_EVENT_PARAMETER(map, type, key) EventArgs::type key
#define GLIMO_EVENT_CONSTANT(key, text) analyticsEvent.Data.Add(key, std::string(text));
#define GLIMO_EVENT_FIELD(map, type, key) GLIMO_EVENT_FIELD_##map(key)
#define GLIMO_EVENT_FIELD_Data(key) analyticsEvent.Data.Add(#key, ToAnalyticsValue(key));
#define GLIMO_EVENT_FIELD_Payload(key) analyticsEvent.Payload->Add(#key, ToAnalyticsValue(key));
#define GLIMO_EVENT_CATEGORIES(...) \
  std::vector<std::string> { __VA_ARGS__ __VA_OPT__(, ) "Global" }
#define GLIMO_ANALYTICS_EVENT(Record, name, categories, constants, fields) \
  void Send##Record(GLIMO_PP_LIST_COMMA(GLIMO_EVENT_PARAMETER, fields)) {  \
    AnalyticsEvent analyticsEvent;                                         \
    analyticsEvent.Name = name;                                            \
    analyticsEvent.Categories = GLIMO_EVENT_CATEGORIES categories;         \
    analyticsEvent.Payload.emplace();                                      \
    GLIMO_PP_LIST(GLIMO_EVENT_CONSTANT, constants)                         \
    GLIMO_PP_LIST(GLIMO_EVENT_FIELD, fields)                               \
    SendEvent(analyticsEvent);                                             \
  }
#include "analytics/api/event_catalogue.inc"
#undef GLIMO_ANALYTICS_EVENT
#undef GLIMO_EVENT_CATEGORIES
#undef GLIMO_EVENT_FIELD_Payload
#undef GLIMO_EVENT_FIELD_Data
#undef GLIMO_EVENT_FIELD
#undef GLIMO_EVENT_CONSTANT
#undef GLIMO_EVENT_PARAMETER
};

}  // namespace Calmorren::Analytics

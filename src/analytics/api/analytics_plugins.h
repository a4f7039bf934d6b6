#pragma once

#include "analytics/api/analytics_event.h"

namespace Calmorren::Analytics {

class IAnalytics;

// The hub's four kinds of plug-ins, run in this order for each category of
// an event: preprocessors (may drop sinks from the event's own sink map),
// decorators (add Data or Payload fields), sinks, postprocessors (may send
// further events through the hub).
class IAnalyticsPreprocessor {
 public:
  virtual ~IAnalyticsPreprocessor() = default;
  virtual void ProcessEvent(AnalyticsEvent& analyticsEvent) = 0;
};

class IAnalyticsDecorator {
 public:
  virtual ~IAnalyticsDecorator() = default;
  virtual void DecorateEvent(AnalyticsEvent& analyticsEvent) = 0;
};

class IAnalyticsSink {
 public:
  virtual ~IAnalyticsSink() = default;
  virtual void Initialize() = 0;
  virtual void SendEvent(AnalyticsEvent& analyticsEvent) = 0;
};

class IAnalyticsPostprocessor {
 public:
  virtual ~IAnalyticsPostprocessor() = default;
  virtual void ProcessEvent(AnalyticsEvent& analyticsEvent, IAnalytics& analytics) = 0;
};

}  // namespace Calmorren::Analytics

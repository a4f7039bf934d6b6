#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "analytics/api/analytics_event.h"
#include "analytics/api/analytics_plugins.h"
#include "engine/runtime/event.h"

namespace Calmorren::AnalyticsDebugger {

// One recorded event: its name, when it arrived, and the event as JSON.
struct AnalyticsEventDebuggerData {
  std::string Name;
  std::chrono::system_clock::time_point Timestamp;
  std::string Data;
};

// A sink that keeps every event it receives, for inspection, in arrival
// order. Nothing adds it to the analytics hub yet; an event whose data
// cannot be written raises out of SendEvent and is not recorded.
class AnalyticsDebuggerSink final : public Analytics::IAnalyticsSink {
 public:
  // Raised after each record is appended.
  engine::Event<> SinkUpdated;

  [[nodiscard]] const std::vector<AnalyticsEventDebuggerData>& LoggedEvents() const { return loggedEvents_; }

  void Initialize() override {}
  void SendEvent(Analytics::AnalyticsEvent& analyticsEvent) override;

 private:
  std::vector<AnalyticsEventDebuggerData> loggedEvents_;
};

// The event as the recorder writes it: "Name", "Categories", "Data" and
// "Payload" in that order, members without a value left out, indented by two
// spaces.
std::string AnalyticsEventJson(const Analytics::AnalyticsEventProxy& event);

}  // namespace Calmorren::AnalyticsDebugger

#pragma once

#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "analytics/api/i_analytics.h"
#include "analytics/telemetry/i_metric_reporter.h"
#include "analytics/telemetry/i_telemetry_proxy.h"
#include "engine/runtime/player_loop.h"
#include "support/analytics_stub.h"

namespace Calmorren::Telemetry::testing {

// Keeps the name and the two telemetry payload members of every event.
class RecordingAnalytics final : public testing_support::AnalyticsStub {
 public:
  // `text` tells an absent string from an empty one; `value` stays 0 when the payload has no
  // float.
  struct Sent {
    std::string name;
    std::optional<std::string> text;
    float value = 0;
  };

  void SendEvent(Analytics::AnalyticsEvent& event) override {
    Sent sent{event.Name, std::nullopt, 0};
    // Copied out during the call, so nothing refers to the event afterwards. The event needs a
    // payload, and a "value_string" of another type leaves the text unset.
    if (const auto* text = event.Payload->Find("value_string")) {
      if (const auto* s = std::get_if<std::string>(text)) sent.text = *s;
    }
    // Stricter than the text: std::get throws if "value_float" holds another type, which makes a
    // wrongly typed payload fail the test.
    if (const auto* value = event.Payload->Find("value_float")) sent.value = std::get<float>(*value);
    events.push_back(std::move(sent));
  }

  [[nodiscard]] std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& e : events) names.push_back(e.name);
    return names;
  }

  std::vector<Sent> events;
};

// What collectors reported, in order.
class RecordingReporter final : public IMetricReporter {
 public:
  // The variant's alternative records which overload was called, so a trace of 5 ms and an event
  // of 5.0 stay distinct.
  struct Report {
    Metric metric;
    std::variant<std::string, float, std::int32_t> value;  // int32: a trace
  };
  void ReportEvent(Metric metric, const std::string& value) override { reports.push_back({metric, value}); }
  void ReportEvent(Metric metric, float value) override { reports.push_back({metric, value}); }
  void ReportTrace(Metric metric, std::int32_t ms) override { reports.push_back({metric, ms}); }

  // Picks the float events of one metric in report order; its text events and traces are skipped.
  [[nodiscard]] std::vector<float> Floats(Metric metric) const {
    std::vector<float> values;
    for (const auto& r : reports)
      if (r.metric == metric && std::holds_alternative<float>(r.value)) values.push_back(std::get<float>(r.value));
    return values;
  }
  [[nodiscard]] std::vector<std::string> Texts(Metric metric) const {
    std::vector<std::string> values;
    for (const auto& r : reports)
      if (r.metric == metric && std::holds_alternative<std::string>(r.value))
        values.push_back(std::get<std::string>(r.value));
    return values;
  }

  std::vector<Report> reports;
};

// Flattens each call to one string, so tests can compare a whole sequence at once: SetMetric("t",
// "m", 7) becomes "metric t m=7". Calls are kept whether or not it was enabled.
class RecordingTraceReporter final : public ITraceReporter {
 public:
  void SetEnabled(bool enable) override { calls.push_back(enable ? "enable" : "disable"); }
  void StartTrace(const std::string& name) override { calls.push_back("start " + name); }
  void StopTrace(const std::string& name) override { calls.push_back("stop " + name); }
  void SetAttribute(const std::string& trace, const std::string& name, const std::string& value) override {
    calls.push_back("attribute " + trace + " " + name + "=" + value);
  }
  void SetMetric(const std::string& trace, const std::string& name, std::int64_t value) override {
    calls.push_back("metric " + trace + " " + name + "=" + std::to_string(value));
  }
  std::vector<std::string> calls;
};

// Hands out references to its public events, so raising `pause`, `focus` or `update` reaches
// whoever subscribed through the interface.
class FakeLifecycle final : public ITelemetryLifecycleHelper {
 public:
  engine::Event<bool>& ApplicationPause() override { return pause; }
  engine::Event<bool>& ApplicationFocus() override { return focus; }
  engine::Event<float>& Update() override { return update; }
  // Calls the instruction directly and returns its task, with no scheduling of its own.
  engine::Task<> AsyncYieldInstruction(YieldInstruction instruction) override { return instruction(); }

  // `count` frames of `delta` seconds, as the update event sees them.
  void Frames(int count, float delta) {
    for (int i = 0; i < count; ++i) update.Raise(delta);
  }
  // Frames until `seconds` of them have passed.
  void Run(float seconds, float delta) {
    // Rounds up to whole frames: 1 s at 0.4 s per frame raises three updates, at 0, 0.4 and 0.8.
    // `delta` must be above 0 or the loop would not end, and `seconds` of 0 raises nothing.
    for (double passed = 0; passed < seconds; passed += delta) update.Raise(delta);
  }

  engine::Event<bool> pause;
  engine::Event<bool> focus;
  engine::Event<float> update;
};

class FakeAds final : public ITelemetryAdsHelper {
 public:
  engine::Event<>& AdWillBeShown() override { return willBeShown; }
  engine::Event<>& AdWasShown() override { return wasShown; }
  engine::Event<> willBeShown;
  engine::Event<> wasShown;
};

// Reports a first startup unless told otherwise, and always 0 as the time since startup.
class FakeStartupInfo final : public ITelemetryStartupInfoProvider {
 public:
  explicit FakeStartupInfo(bool first = true) : first(first) {}
  [[nodiscard]] bool FirstStartup() const override { return first; }
  [[nodiscard]] std::int64_t GetTimeFromStartup() const override { return 0; }
  bool first;
};

// `config` starts out null, meaning no record. Setting it directly changes what Config() returns
// without notifying anyone, which suits the state before initialization.
class FakeRemoteConfig final : public ITelemetryRemoteConfig {
 public:
  TelemetryConfigPtr Config() override { return config; }
  engine::Event<TelemetryConfigPtr>& TelemetryConfigUpdated() override { return updated; }
  void Update(TelemetryConfigPtr next) {
    // Stored before the event is raised, so a handler that calls Config() sees the same record it
    // was handed.
    config = std::move(next);
    updated.Raise(config);
  }
  TelemetryConfigPtr config;
  engine::Event<TelemetryConfigPtr> updated;
};

// A nullopt for `metrics` means the record has no list, which is not the same as an empty list.
// Low-end devices are refused unless the last argument says otherwise.
inline std::shared_ptr<TelemetryConfig> MakeConfig(bool enabled, float rate,
                                                   std::optional<std::vector<std::string>> metrics,
                                                   bool lowEndDevicesEnabled = false) {
  auto config = std::make_shared<TelemetryConfig>();
  config->_enabled = enabled;
  config->_activationRate = rate;
  config->_enabledMetrics = std::move(metrics);
  config->_lowEndDevicesEnabled = lowEndDevicesEnabled;
  return config;
}

// The members keep their concrete types, so a test can raise events or read records on the same
// objects that the accessors return as interfaces.
class FakeProxy final : public ITelemetryProxy {
 public:
  [[nodiscard]] std::shared_ptr<Analytics::IAnalytics> Analytics() const override { return analytics; }
  [[nodiscard]] std::shared_ptr<ITelemetryAdsHelper> AdsHelper() const override { return ads; }
  [[nodiscard]] std::shared_ptr<ITelemetryLifecycleHelper> LifecycleHelper() const override { return lifecycle; }
  [[nodiscard]] TelemetryLogger Logger() const override { return logger; }
  [[nodiscard]] std::shared_ptr<ITelemetryRemoteConfig> RemoteConfig() const override { return remoteConfig; }
  [[nodiscard]] std::shared_ptr<ITelemetryStartupInfoProvider> StartupInfoProvider() const override {
    return startupInfo;
  }

  std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
  std::shared_ptr<FakeAds> ads = std::make_shared<FakeAds>();
  std::shared_ptr<FakeLifecycle> lifecycle = std::make_shared<FakeLifecycle>();
  // Not set up here; a test assigns its own logger before handing the proxy over.
  TelemetryLogger logger;
  std::shared_ptr<FakeRemoteConfig> remoteConfig = std::make_shared<FakeRemoteConfig>();
  std::shared_ptr<FakeStartupInfo> startupInfo = std::make_shared<FakeStartupInfo>();
};

}  // namespace Calmorren::Telemetry::testing

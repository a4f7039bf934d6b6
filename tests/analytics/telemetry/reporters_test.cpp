/*
 * Checks what the telemetry reporters pass on: events to analytics, traces timed on the frame
 * loop, calls over the Android bridge and the editor's name checks. Each test drives a real
 * reporter or the registry that joins a trace and an event reporter, then reads back what a
 * recording double or the captured engine log kept. Reporters start disabled, so the order of
 * SetEnabled and the reports is part of what is tested. Time moves when a test steps the loop,
 * which lets a trace's stop be pinned to a range of frames.
 */
#include <gtest/gtest.h>

#include "analytics/telemetry/analytics_event_reporter.h"
#include "analytics/telemetry/android_trace_reporter.h"
#include "analytics/telemetry/editor_reporter.h"
#include "analytics/telemetry/reporters_registry.h"
#include "analytics/telemetry/telemetry_test_fixture.h"
#include "platform/telemetry/desktop_telemetry_plug_ins.h"

namespace Calmorren::Telemetry::testing {
namespace {

using engine::android::JavaValue;

class ReportersTest : public TelemetryTest {
 protected:
  // Shared with the reporter under test, so a test can clear and read the events while the
  // reporter still holds the recorder.
  std::shared_ptr<RecordingAnalytics> analytics_ = std::make_shared<RecordingAnalytics>();
};

TEST_F(ReportersTest, EveryMetricWithAnEventSendsItsCatalogueEvent) {
  AnalyticsEventReporter reporter(analytics_, logger_);
  // Needed before any report: a disabled reporter drops even a metric that has an event.
  reporter.SetEnabled(true);
  const std::pair<Metric, const char*> cases[] = {
      {Metric::FirstLoadTime, "Telemetry_First_Load_Time"},
      {Metric::SubsequentLoadTime, "Telemetry_Subsequent_Load_Time"},
      {Metric::FrameStability, "Telemetry_FPS_Stability"},
      {Metric::FrameAverage, "Telemetry_FPS_Average"},
      {Metric::RuntimeMemory, "Telemetry_Runtime_Memory_Use"},
      {Metric::ThermalState, "Telemetry_ThermalState"},
      {Metric::BatteryConsumption, "Telemetry_Battery_Consumption"},
      {Metric::ResumeTime, "Telemetry_Game_Resume_Time"},
      {Metric::AppInstallSize, "Telemetry_Install_Storage_Size"},
      {Metric::DataDownloadVolume, "Telemetry_Data_Download_Volume"},
  };
  for (const auto& [metric, name] : cases) {
    // Emptied per metric, so the comparison below proves exactly one event for this metric and not
    // a leftover of the previous one.
    analytics_->events.clear();
    reporter.ReportEvent(metric, 1.5f);
    ASSERT_EQ(analytics_->Names(), std::vector<std::string>{name}) << MetricName(metric);
  }
}

TEST_F(ReportersTest, TextAndNumberFillTheirOwnPayloadMember) {
  AnalyticsEventReporter reporter(analytics_, logger_);
  reporter.SetEnabled(true);
  reporter.ReportEvent(Metric::ThermalState, std::string("Serious"));
  reporter.ReportEvent(Metric::FrameAverage, 58.5f);
  ASSERT_EQ(analytics_->events.size(), 2u);
  EXPECT_EQ(analytics_->events[0].text, "Serious");
  // 0 is also what the recorder keeps when a payload has no float, whereas an absent text shows up
  // as nullopt.
  EXPECT_EQ(analytics_->events[0].value, 0.0f);
  EXPECT_EQ(analytics_->events[1].text, std::nullopt);
  EXPECT_EQ(analytics_->events[1].value, 58.5f);
}

TEST_F(ReportersTest, UnmappedMetricsLogOnlyWhileEnabled) {
  AnalyticsEventReporter reporter(analytics_, logger_);
  // While disabled, neither an unmapped nor a mapped metric has any effect: no event and no error
  // line.
  reporter.ReportEvent(Metric::DownloadFrequency, 1.0f);
  reporter.ReportEvent(Metric::FrameAverage, 1.0f);
  EXPECT_TRUE(analytics_->events.empty());
  EXPECT_EQ(log_.Count(engine::LogType::Error), 0u);
  reporter.SetEnabled(true);
  for (const Metric metric : {Metric::DownloadFrequency, Metric::InstallDownloadSize, Metric::Undefined})
    reporter.ReportEvent(metric, 1.0f);
  EXPECT_TRUE(analytics_->events.empty());
  // The whole list is compared, so there is one error per unmapped metric, in report order, and
  // nothing extra.
  EXPECT_EQ(log_.Messages(engine::LogType::Error),
            (std::vector<std::string>{"[KVRSDK][Telemetry] ReportEvent: DownloadFrequency not implemented",
                                      "[KVRSDK][Telemetry] ReportEvent: InstallDownloadSize not implemented",
                                      "[KVRSDK][Telemetry] ReportEvent: Undefined not implemented"}));
}

TEST_F(ReportersTest, ATraceLastsTheReportedDuration) {
  auto trace = std::make_shared<RecordingTraceReporter>();
  ReportersRegistry registry(trace, std::make_shared<AnalyticsEventReporter>(analytics_, logger_), logger_);
  // The duration is in milliseconds. The start is recorded at once, and the registry was never
  // enabled, so ReportTrace does not depend on its enable state.
  registry.ReportTrace(Metric::ResumeTime, 1500);
  EXPECT_EQ(trace->calls, std::vector<std::string>{"start [KVR] Game Resume Time"});
  // 14 frames of 0.1 s make 1.4 s, short of the 1.5 s reported, so the trace must still be open.
  loop_.StepFrames(14, 0.1);
  EXPECT_EQ(trace->calls.size(), 1u);
  // Three more frames bring the total to 1.7 s. Both checks keep clear of exactly 1.5 s, where
  // rounding in the summed frame times could decide the result.
  loop_.StepFrames(3, 0.1);
  EXPECT_EQ(trace->calls, (std::vector<std::string>{"start [KVR] Game Resume Time", "stop [KVR] Game Resume Time"}));
}

TEST_F(ReportersTest, OnlyTimingsHaveTraces) {
  auto trace = std::make_shared<RecordingTraceReporter>();
  ReportersRegistry registry(trace, std::make_shared<AnalyticsEventReporter>(analytics_, logger_), logger_);
  // A metric without a trace name must leave the trace reporter untouched and be named in the log.
  registry.ReportTrace(Metric::FrameStability, 10);
  EXPECT_TRUE(trace->calls.empty());
  EXPECT_TRUE(log_.Contains("[KVRSDK][Telemetry] ReportEvent Unknown Metric: FrameStability"));
  // With a duration of 0 the start and the stop both arrive within the call, as no frame is
  // stepped here.
  registry.ReportTrace(Metric::FirstLoadTime, 0);
  registry.ReportTrace(Metric::SubsequentLoadTime, 0);
  EXPECT_EQ(trace->calls, (std::vector<std::string>{"start [KVR] First Load Time", "stop [KVR] First Load Time",
                                                    "start [KVR] 1+ Load Time", "stop [KVR] 1+ Load Time"}));
}

TEST_F(ReportersTest, RegistrySwitchesTraceThenEventReporterAndLogsReports) {
  auto trace = std::make_shared<RecordingTraceReporter>();
  auto events = std::make_shared<AnalyticsEventReporter>(analytics_, logger_);
  ReportersRegistry registry(trace, events, logger_);
  // Reported before enabling, so it must not reach analytics; the single event name expected below
  // would otherwise appear twice.
  registry.ReportEvent(Metric::BatteryConsumption, 0.25f);
  EXPECT_TRUE(analytics_->events.empty());
  registry.SetEnabled(true);
  registry.ReportEvent(Metric::BatteryConsumption, 0.25f);
  // One switch reaches both reporters: the trace reporter records it here, and the event reporter
  // shows it by letting the second report through.
  EXPECT_EQ(trace->calls, std::vector<std::string>{"enable"});
  EXPECT_EQ(analytics_->Names(), std::vector<std::string>{"Telemetry_Battery_Consumption"});
  EXPECT_TRUE(log_.Contains("[KVRSDK][Telemetry] SetEnabled: True"));
  EXPECT_TRUE(log_.Contains("[KVRSDK][Telemetry] ReportEvent: BatteryConsumption Value: 0.25"));
}

TEST_F(ReportersTest, AndroidTraceReporterHoldsTheWrapperOnlyWhileEnabled) {
  auto wrapper = std::make_shared<platform::telemetry::DesktopPerformanceWrapper>();
  // Makes the wrapper available as a Java class for this scope. It has to be in place before
  // SetEnabled(true), which fails without it.
  engine::android::ScopedJavaClass plugIn(wrapper);
  AndroidTraceReporter reporter;
  // No wrapper is held yet, so this call must vanish; the method list below has a single
  // startTrace, the one for "load".
  reporter.StartTrace("ignored");
  reporter.SetEnabled(true);
  reporter.StartTrace("load");
  reporter.SetAttribute("load", "level", "3");
  reporter.SetMetric("load", "frames", 42);
  reporter.StopTrace("load");
  reporter.SetEnabled(false);
  reporter.StopTrace("ignored");
  reporter.SetEnabled(true);
  // One instance per SetEnabled(true). Disabling lets go of the first, so enabling again has to
  // fetch a second.
  EXPECT_EQ(wrapper->instancesHandedOut(), 2);
  std::vector<std::string> methods;
  for (const auto& call : wrapper->calls()) methods.push_back(call.method);
  EXPECT_EQ(methods, (std::vector<std::string>{"setEnabled", "startTrace", "setAttribute", "setMetric", "stopTrace",
                                               "setEnabled", "setEnabled"}));
  // Index 3 is the setMetric call. The 42 passed as an int must cross the bridge as a 64-bit
  // integer.
  EXPECT_EQ(wrapper->calls()[3].args, (std::vector<JavaValue>{"load", "frames", std::int64_t{42}}));
  // Index 5 is the switch-off, which is still forwarded to the wrapper before it is let go.
  EXPECT_EQ(wrapper->calls()[5].args, std::vector<JavaValue>{false});
}

TEST_F(ReportersTest, AndroidTraceReporterWithoutThePlugInRaises) {
  AndroidTraceReporter reporter;
  EXPECT_THROW(reporter.SetEnabled(true), engine::android::JavaException);
  // One failed enable logs two exceptions, one for the initialization and one for retrieving the
  // native methods, and then throws to the caller.
  EXPECT_EQ(log_.Count(engine::LogType::Exception), 2u);
  EXPECT_TRUE(log_.Contains("[KVRSDK][Telemetry] TraceReporter initialization error: "));
  EXPECT_TRUE(log_.Contains("[KVRSDK][Telemetry] TraceReporter retrieving native methods error: "));
  // A failed enable leaves the reporter usable: this call must not throw, since an escaping
  // exception would fail the test.
  reporter.StartTrace("quiet");
}

TEST_F(ReportersTest, EditorReporterChecksNames) {
  EditorReporter reporter(logger_);
  EXPECT_TRUE(log_.Contains("[KVRSDK][Telemetry] Editor Reporter initialized"));
  // The leading underscore would be an error once enabled, so the empty error log shows that names
  // are not checked while disabled.
  reporter.StartTrace("_off");
  EXPECT_EQ(log_.Count(engine::LogType::Error), 0u);
  reporter.SetEnabled(true);
  EXPECT_TRUE(log_.Contains("Editor Reporter SetEnabled(True)"));

  // One call with the complete errors and warnings it may log, written without the common prefix.
  struct Case {
    std::function<void()> call;
    std::vector<std::string> errors;
    std::vector<std::string> warnings;
  };
  // One character over the limit of 100 for trace names.
  const std::string longName(101, 'a');
  // The cases run in order on one reporter and build on each other: "load" is started once, stays
  // active through the attribute and metric cases, and is then stopped. Moving a case can turn an
  // expected silence into a warning. A refused name gives two errors, first the broken rule and
  // then the name itself, while an unknown or duplicate trace gives a warning.
  const std::vector<Case> cases = {
      {[&] { reporter.StartTrace("_hidden"); },
       {"Name cannot start with underscore", "Invalid trace name: _hidden"},
       {}},
      {[&] { reporter.StartTrace(" padded"); },
       {"Name cannot start or end with spaces", "Invalid trace name:  padded"},
       {}},
      {[&] { reporter.StartTrace(longName); },
       {"Name length cannot exceed 100 characters", "Invalid trace name: " + longName},
       {}},
      {[&] { reporter.StartTrace("load"); }, {}, {}},
      {[&] { reporter.StartTrace("load"); }, {}, {"Trace with name 'load' is already active."}},
      {[&] { reporter.SetAttribute("load", std::string(33, 'b'), "v"); },
       {"Name length cannot exceed 32 characters", "Invalid attribute name '" + std::string(33, 'b') + "'."},
       {}},
      {[&] { reporter.SetAttribute("load", "with-hyphen", "v"); },
       {"Name Must be alphanumeric or contain only '_'", "Invalid attribute name 'with-hyphen'."},
       {}},
      {[&] { reporter.SetAttribute("load", "level", "_v"); },
       {"Name cannot start with underscore", "Invalid attribute value '_v'."},
       {}},
      {[&] { reporter.SetAttribute("load", "level", "3"); }, {}, {}},
      {[&] { reporter.SetAttribute("other", "level", "3"); },
       {},
       {"Cannot set attribute. No active trace with name 'other'."}},
      {[&] { reporter.SetMetric("never", "frames", 1); },
       {},
       {"Cannot set metric. No active trace with name 'never'."}},
      {[&] { reporter.SetMetric("load", "_frames", 1); },
       {"Name cannot start with underscore", "Invalid metric name '_frames'."},
       {}},
      {[&] { reporter.StopTrace("load"); }, {}, {}},
      {[&] { reporter.StopTrace("load"); }, {}, {"No active trace with name 'load' to stop."}},
  };
  const auto prefixed = [](const std::vector<std::string>& lines) {
    std::vector<std::string> out;
    for (const auto& line : lines) out.push_back("[KVRSDK][Telemetry] " + line);
    return out;
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    // Clears the lines of the earlier cases, so each list is compared with the output of one call.
    log_.Clear();
    cases[i].call();
    EXPECT_EQ(log_.Messages(engine::LogType::Error), prefixed(cases[i].errors)) << "case " << i;
    EXPECT_EQ(log_.Messages(engine::LogType::Warning), prefixed(cases[i].warnings)) << "case " << i;
  }
  // Neither the refused names nor the duplicate start may leave a trace behind after "load" is
  // stopped.
  EXPECT_TRUE(reporter.activeTraces().empty());
}

}  // namespace
}  // namespace Calmorren::Telemetry::testing

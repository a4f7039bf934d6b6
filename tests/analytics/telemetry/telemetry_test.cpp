/*
 * Tests the telemetry front object: when it switches reporting on, how it reacts to configuration
 * updates, and what its calls do before and after Initialize. Each evaluation combines the remote
 * record, the device class and a random draw, then passes the result to the reporters and the
 * collectors, both recorded here. The draw and device class are constructor arguments, which makes
 * the outcome predictable. The last tests go through the factory, where the real trace reporter is
 * used.
 */
#include "analytics/telemetry/telemetry.h"

#include <gtest/gtest.h>

#include "analytics/telemetry/telemetry_factory.h"
#include "analytics/telemetry/telemetry_test_fixture.h"

namespace Calmorren::Telemetry::testing {
namespace {

class RecordingCollectors final : public ICollectorsRegistry {
 public:
  void SetupCollectors(const std::vector<Metric>& metrics) override {
    // Throws before recording, so a failed setup leaves no entry behind.
    if (failSetup) throw std::runtime_error("collector failed");
    setups.push_back(metrics);
  }
  void NotifyGameIsPlayable() override { ++playable; }
  std::vector<std::vector<Metric>> setups;
  int playable = 0;
  bool failSetup = false;
};

class RecordingReporters final : public IReportersRegistry {
 public:
  void SetEnabled(bool enable) override { enabled.push_back(enable); }
  ITraceReporter& GetTraceReporter() override { return trace; }
  // Throws so that an unexpected use of the event reporter by telemetry shows up as a failure.
  IEventReporter& GetEventReporter() override { throw std::logic_error("not used"); }
  std::vector<bool> enabled;
  RecordingTraceReporter trace;
};

class TelemetryCoreTest : public TelemetryTest {
 protected:
  // The proxy starts with no logger of its own; this one writes to the log the fixture captures.
  TelemetryCoreTest() { proxy_.logger = logger_; }

  // Each call gives a new instance over the same proxy and recorders, so entries from several
  // instances pile up unless a test clears them.
  Telemetry Make(float draw, bool lowEnd) { return Telemetry(proxy_, collectors_, reporters_, draw, lowEnd); }

  FakeProxy proxy_;
  std::shared_ptr<RecordingCollectors> collectors_ = std::make_shared<RecordingCollectors>();
  std::shared_ptr<RecordingReporters> reporters_ = std::make_shared<RecordingReporters>();
};

// One evaluation: the record, draw and device class going in, and the enable state, metric list
// and number of mismatch warnings expected out.
struct EnablementCase {
  const char* name;
  TelemetryConfigPtr config;
  float draw;
  bool lowEnd;
  bool enabled;
  std::vector<Metric> metrics;
  std::size_t mismatchWarnings;
};

TEST_F(TelemetryCoreTest, EnablementFollowsRecordDeviceAndDraw) {
  const std::vector<std::string> all{"FrameStability"};
  // The draw is compared inclusively: 1 against a rate of 1 and 0 against a rate of 0 are
  // admitted, 0.51 against 0.5 is not. Metric names are looked up by alias, so "Battery" gives
  // BatteryConsumption, while an unknown name costs one warning and is left out without stopping
  // the others.
  const EnablementCase cases[] = {
      {"no record", nullptr, 0.0f, false, false, {}, 0},
      {"switched off", MakeConfig(false, 1.0f, all), 0.0f, false, false, {}, 0},
      {"rate 1 admits any draw", MakeConfig(true, 1.0f, all), 1.0f, false, true, {Metric::FrameStability}, 0},
      {"rate 0 admits a draw of 0", MakeConfig(true, 0.0f, all), 0.0f, false, true, {Metric::FrameStability}, 0},
      {"draw above the rate", MakeConfig(true, 0.5f, all), 0.51f, false, false, {}, 0},
      {"low-end device refused", MakeConfig(true, 1.0f, all), 0.0f, true, false, {}, 0},
      {"low-end device allowed", MakeConfig(true, 1.0f, all, true), 0.0f, true, true, {Metric::FrameStability}, 0},
      {"aliases with one unknown name",
       MakeConfig(true, 1.0f, std::vector<std::string>{"Battery", "FrameStability", "x"}),
       0.0f,
       false,
       true,
       {Metric::BatteryConsumption, Metric::FrameStability},
       1},
      {"enumerator name is no alias",
       MakeConfig(true, 1.0f, std::vector<std::string>{"FrameAverage"}),
       0.0f,
       false,
       true,
       {},
       1},
      {"average by its alias, duplicates kept",
       MakeConfig(true, 1.0f, std::vector<std::string>{"FrameStabilityAverage", "FrameStabilityAverage"}),
       0.0f,
       false,
       true,
       {Metric::FrameAverage, Metric::FrameAverage},
       0},
      {"no metric list", MakeConfig(true, 1.0f, std::nullopt), 0.0f, false, true, {}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The recorders and the log outlive each case, so they are emptied for the counts below to
    // describe one evaluation.
    log_.Clear();
    collectors_->setups.clear();
    reporters_->enabled.clear();
    proxy_.remoteConfig->config = c.config;
    Telemetry telemetry = Make(c.draw, c.lowEnd);
    telemetry.Initialize();
    // Being initialized is separate from being enabled: it holds for the refused cases and for a
    // null record too.
    EXPECT_TRUE(telemetry.initialized());
    EXPECT_EQ(reporters_->enabled, std::vector<bool>{c.enabled});
    // A refusal also sets up the collectors once, with an empty list. The assertion guards the
    // index on the next line.
    ASSERT_EQ(collectors_->setups.size(), 1u);
    EXPECT_EQ(collectors_->setups[0], c.metrics);
    EXPECT_EQ(LinesWith("Mismatch detected"), c.mismatchWarnings);
  }
}

TEST_F(TelemetryCoreTest, DiscardReasonsAreLogged) {
  proxy_.remoteConfig->config = MakeConfig(true, 0.25f, std::nullopt);
  // A draw of 0.5 is above the rate of 0.25, and the device is not low-end, so the rate is the
  // reason logged.
  Make(0.5f, false).Initialize();
  EXPECT_TRUE(log_.Contains("[KVRSDK][Telemetry] Telemetry Initialization discarded due to activation rate of 0.25"));
  // A draw of 0 passes the rate, which leaves the device rule as the reason.
  Make(0.0f, true).Initialize();
  EXPECT_TRUE(log_.Contains("[KVRSDK][Telemetry] Telemetry Initialization discarded due to LowEndDevice rules"));
}

TEST_F(TelemetryCoreTest, EveryUpdateReevaluatesWithTheSameDraw) {
  // The draw of 0.5 stays fixed while the record changes: admitted at 0.6, switched off, switched
  // on again, then refused at 0.4. A new draw per update could give a different sequence.
  proxy_.remoteConfig->config = MakeConfig(true, 0.6f, std::vector<std::string>{"Battery"});
  Telemetry telemetry = Make(0.5f, false);
  telemetry.Initialize();
  proxy_.remoteConfig->Update(MakeConfig(false, 0.6f, std::vector<std::string>{"Battery"}));
  proxy_.remoteConfig->Update(MakeConfig(true, 0.6f, std::vector<std::string>{"Battery"}));
  proxy_.remoteConfig->Update(MakeConfig(true, 0.4f, std::vector<std::string>{"Battery"}));
  EXPECT_EQ(reporters_->enabled, (std::vector<bool>{true, false, true, false}));
  // Each refusal sends an empty list, replacing the metrics set up before it.
  const std::vector<std::vector<Metric>> expected{{Metric::BatteryConsumption}, {}, {Metric::BatteryConsumption}, {}};
  EXPECT_EQ(collectors_->setups, expected);
}

TEST_F(TelemetryCoreTest, SecondInitializeOnlyWarns) {
  Telemetry telemetry = Make(0.0f, false);
  telemetry.Initialize();
  telemetry.Initialize();
  // The second call must not evaluate again, or the collectors would be set up twice.
  EXPECT_EQ(collectors_->setups.size(), 1u);
  EXPECT_TRUE(log_.Contains("[KVRSDK][Telemetry] Telemetry is already initialized."));
}

TEST_F(TelemetryCoreTest, CallsBeforeInitializeOnlyLogErrors) {
  Telemetry telemetry = Make(0.0f, false);
  telemetry.StartTrace("t");
  telemetry.StopTrace("t");
  telemetry.SetAttribute("t", "a", "v");
  telemetry.SetMetric("t", "m", 1);
  telemetry.NotifyGameIsPlayable();
  // Each operation names itself in exactly one error; the total of 5 below then rules out any
  // further error lines.
  for (const char* operation : {"StartTrace", "StopTrace", "SetAttribute", "SetMetric", "NotifyGameIsPlayable"})
    EXPECT_EQ(LinesWith(std::string("Cannot invoke Telemetry.") + operation + " before Telemetry is initialized."), 1u)
        << operation;
  EXPECT_EQ(log_.Count(engine::LogType::Error), 5u);
  EXPECT_TRUE(reporters_->trace.calls.empty());
  EXPECT_EQ(collectors_->playable, 0);
}

TEST_F(TelemetryCoreTest, AfterInitializeCallsReachTheTraceReporterWhateverTheEnableState) {
  // With no record the evaluation ends disabled, yet the calls below must still be passed on.
  Telemetry telemetry = Make(1.0f, false);
  telemetry.Initialize();
  telemetry.StartTrace("t");
  telemetry.SetAttribute("t", "a", "v");
  telemetry.SetMetric("t", "m", 7);
  telemetry.StopTrace("t");
  telemetry.NotifyGameIsPlayable();
  EXPECT_EQ(reporters_->trace.calls,
            (std::vector<std::string>{"start t", "attribute t a=v", "metric t m=7", "stop t"}));
  EXPECT_EQ(collectors_->playable, 1);
}

TEST_F(TelemetryCoreTest, FailingEvaluationLeavesTelemetryUninitialised) {
  collectors_->failSetup = true;
  proxy_.remoteConfig->config = MakeConfig(true, 1.0f, std::nullopt);
  Telemetry telemetry = Make(0.0f, false);
  // The collector's exception is caught inside Initialize and logged, so it does not reach the
  // caller.
  telemetry.Initialize();
  EXPECT_FALSE(telemetry.initialized());
  EXPECT_EQ(log_.Messages(engine::LogType::Exception),
            std::vector<std::string>{"[KVRSDK][Telemetry] Initialization error: collector failed"});
  // No subscription was made: a later update is not evaluated.
  collectors_->failSetup = false;
  proxy_.remoteConfig->Update(MakeConfig(true, 1.0f, std::nullopt));
  EXPECT_TRUE(collectors_->setups.empty());
  telemetry.StartTrace("t");
  EXPECT_EQ(LinesWith("Cannot invoke Telemetry.StartTrace"), 1u);
}

TEST_F(TelemetryCoreTest, FactoryRefusesANullProxy) {
  try {
    // Caught by hand rather than with EXPECT_THROW, so the message can be checked for the name of
    // the offending argument.
    TelemetryFactory factory(nullptr);
    FAIL() << "no error";
  } catch (const std::invalid_argument& error) {
    EXPECT_NE(std::string(error.what()).find("proxy"), std::string::npos);
  }
}

TEST_F(TelemetryCoreTest, FactoryWithoutThePlugInReportsAnInitializationError) {
  auto proxy = std::make_shared<FakeProxy>();
  proxy->logger = logger_;
  // Create takes no draw or device class, so a rate of 1 and low-end devices allowed make the
  // outcome independent of both.
  proxy->remoteConfig->config = MakeConfig(true, 1.0f, std::nullopt, true);
  const auto telemetry = TelemetryFactory(proxy).Create();
  telemetry->Initialize();
  EXPECT_TRUE(log_.Contains("[KVRSDK][Telemetry] TraceReporter initialization error: "));
  EXPECT_TRUE(log_.Contains("[KVRSDK][Telemetry] TraceReporter retrieving native methods error: "));
  // Enabling the real trace reporter throws without its Java class; Initialize turns that into
  // this third message and telemetry stays uninitialized.
  EXPECT_TRUE(log_.Contains("[KVRSDK][Telemetry] Initialization error: "));
  telemetry->NotifyGameIsPlayable();
  EXPECT_TRUE(log_.Contains("Cannot invoke Telemetry.NotifyGameIsPlayable before Telemetry is initialized."));
}

}  // namespace
}  // namespace Calmorren::Telemetry::testing

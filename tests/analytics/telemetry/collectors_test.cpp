/*
 * Runs the load time, memory, battery, thermal and size collectors against fake devices and checks
 * what arrives at a recording reporter. A test builds a collector, switches it on by passing a
 * metric list to Setup, moves time forward and reads the reports back by metric. Two clocks are in
 * play: the fake lifecycle's updates drive the reporting periods, while the engine loop's frames
 * let the folder walks finish. Device readings come from Java class doubles held in scoped
 * objects, so they have to stay alive as long as the collector may ask for them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "analytics/telemetry/app_install_size_collector.h"
#include "analytics/telemetry/battery_collector.h"
#include "analytics/telemetry/data_download_volume_collector.h"
#include "analytics/telemetry/load_time_collector.h"
#include "analytics/telemetry/plug_in_doubles.h"
#include "analytics/telemetry/runtime_memory_collector.h"
#include "analytics/telemetry/telemetry_test_fixture.h"
#include "analytics/telemetry/thermal_state_collector.h"
#include "engine/runtime/application.h"
#include "platform/telemetry/desktop_telemetry_plug_ins.h"

namespace Calmorren::Telemetry::testing {
namespace {

using platform::telemetry::BatteryStatus;

// Gives the desktop thermal plug-in no reading of its own, so the statuses in these tests are the
// ones sent with Post.
std::optional<std::int32_t> NoZones() { return std::nullopt; }

// Collectors take the reporter and the lifecycle as shared pointers; the test keeps its own copies
// to raise updates and read results after Setup.
class CollectorTest : public TelemetryTest {
 protected:
  std::shared_ptr<RecordingReporter> reporter_ = std::make_shared<RecordingReporter>();
  std::shared_ptr<FakeLifecycle> lifecycle_ = std::make_shared<FakeLifecycle>();
};

// Load time.

TEST_F(CollectorTest, LoadTimeReportsTheFirstValueOnlyAsTraceThenEvent) {
  LoadTimeCollector collector(reporter_, logger_, /*isFirstTime=*/true);
  collector.Setup(std::vector<Metric>{Metric::FirstLoadTime});
  collector.ReportLoadTime(2500);
  collector.ReportLoadTime(4000);
  // One load time makes two reports, first an integer and then a float. The later 4000 adds
  // neither.
  ASSERT_EQ(reporter_->reports.size(), 2u);
  // std::get throws if the first report does not hold an integer, so this line checks the order of
  // the two as well as the number.
  EXPECT_EQ(std::get<std::int32_t>(reporter_->reports[0].value), 2500);
  EXPECT_EQ(reporter_->Floats(Metric::FirstLoadTime), std::vector<float>{2500.0f});
}

TEST_F(CollectorTest, LoadTimeOutOfRangeFallsBackToTheEngineClock) {
  // One value below zero and one far too large; the exact limits are not pinned here.
  for (const std::int64_t bad : {std::int64_t{-1}, std::int64_t{400000}}) {
    // A new loop for each pass restarts the engine clock: 3 frames of 1.25 s make 3.75 s, hence
    // 3750 ms both times.
    engine::PlayerLoop loop;
    loop.StepFrames(3, 1.25);
    auto reporter = std::make_shared<RecordingReporter>();
    LoadTimeCollector collector(reporter, logger_, /*isFirstTime=*/false);
    collector.Setup(std::vector<Metric>{Metric::SubsequentLoadTime});
    collector.ReportLoadTime(bad);
    EXPECT_EQ(reporter->Floats(Metric::SubsequentLoadTime), std::vector<float>{3750.0f}) << bad;
    // The log is shared by both passes, but the bad value is part of the text, so each pass finds
    // just its own line.
    EXPECT_EQ(LinesWith("Invalid startup time: " + std::to_string(bad) + "ms, using realtimeSinceStartup as fallback"),
              1u);
  }
}

TEST_F(CollectorTest, LoadTimeWaitsWhileDisabledAndNamesFirstOrSubsequent) {
  LoadTimeCollector first(reporter_, logger_, true);
  first.ReportLoadTime(900);
  EXPECT_TRUE(reporter_->reports.empty());
  // Picking only the other metric still enables; its report is then gated.
  first.Setup(std::vector<Metric>{Metric::FirstLoadTime, Metric::SubsequentLoadTime});
  // The 900 handed over before Setup was kept and goes out on enabling. It counts as a first load
  // because the collector was made with true.
  EXPECT_EQ(reporter_->Floats(Metric::FirstLoadTime), std::vector<float>{900.0f});
  EXPECT_TRUE(reporter_->Floats(Metric::SubsequentLoadTime).empty());
  // Switching off and on again must not send the kept value a second time.
  first.Setup(std::vector<Metric>{});
  first.Setup(std::vector<Metric>{Metric::FirstLoadTime});
  EXPECT_EQ(reporter_->Floats(Metric::FirstLoadTime).size(), 1u);
}

// Memory.

TEST_F(CollectorTest, MemoryReportsWholeMebibytesEveryMinuteSixTimes) {
  ScriptedDevice device;
  // The extra 12345 bytes are less than one MiB and have to vanish: the report is 300, with no
  // fraction.
  device.usedMemory = (300LL << 20) + 12345;
  engine::android::ScopedJavaClass plugIn(device.MakeClass());
  RuntimeMemoryCollector collector(reporter_, logger_, lifecycle_);
  collector.Setup(std::vector<Metric>{Metric::RuntimeMemory});
  // Stops one update short of the minute. Steps of 0.5 add up exactly in binary floating point, so
  // the next single update lands on 60 with no rounding slack.
  lifecycle_->Run(59.5f, 0.5f);
  EXPECT_TRUE(reporter_->reports.empty());
  lifecycle_->Run(0.5f, 0.5f);
  EXPECT_EQ(reporter_->Floats(Metric::RuntimeMemory), std::vector<float>{300.0f});
  // Ten more minutes leave room for ten reports, yet the total stops at six, the first one
  // included.
  lifecycle_->Run(10 * 60.0f, 0.5f);
  EXPECT_EQ(reporter_->Floats(Metric::RuntimeMemory).size(), 6u);
  // It refuses to switch on again.
  collector.Setup(std::vector<Metric>{Metric::RuntimeMemory});
  lifecycle_->Run(120.0f, 0.5f);
  EXPECT_EQ(reporter_->Floats(Metric::RuntimeMemory).size(), 6u);
}

// Battery.

TEST_F(CollectorTest, BatteryReportsTheDropEveryFiveMinutes) {
  ScriptedDevice device;
  engine::android::ScopedJavaClass plugIn(device.MakeClass());
  BatteryCollector collector(reporter_, logger_, lifecycle_);
  collector.Setup(std::vector<Metric>{Metric::BatteryConsumption});
  // The last field is the whole list expected after the step, not just what that step adds.
  struct Step {
    double level;
    BatteryStatus status;
    std::vector<float> reported;
  };
  // Each drop is taken from the last level that was measured, starting at the double's default
  // 0.8. So 0.8 to 0.7 gives 0.1, and charging at 0.9 gives 0 but still moves the base. The two
  // skipped steps leave the base alone, which is why 0.6 then reports 0.9 - 0.6 = 0.3 and not a
  // drop from 0.5.
  const Step steps[] = {
      {0.7, BatteryStatus::Discharging, {0.1f}},
      {0.9, BatteryStatus::Charging, {0.1f, 0.0f}},      // charging reports 0
      {0.5, BatteryStatus::Unknown, {0.1f, 0.0f}},       // no status: skipped
      {-1.0, BatteryStatus::Discharging, {0.1f, 0.0f}},  // no level: skipped
      {0.6, BatteryStatus::Discharging, {0.1f, 0.0f, 0.3f}},
      {0.5, BatteryStatus::Discharging, {0.1f, 0.0f, 0.3f, 0.1f}},
      // The seventh period is never measured: six attempts were made.
      {0.1, BatteryStatus::Discharging, {0.1f, 0.0f, 0.3f, 0.1f}},
  };
  for (const auto& step : steps) {
    device.batteryLevel = step.level;
    device.batteryStatus = step.status;
    lifecycle_->Run(300.0f, 1.0f);
    const auto got = reporter_->Floats(Metric::BatteryConsumption);
    // Must stop the test on a mismatch, since the loop below indexes both lists by the same
    // counter.
    ASSERT_EQ(got.size(), step.reported.size()) << step.level;
    for (std::size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], step.reported[i], 1e-5f);
  }
  // Skipped periods use up attempts too: four reports and two skips make six, after which the
  // collector unsubscribes from updates.
  EXPECT_EQ(lifecycle_->update.HandlerCount(), 0u);
}

// Thermal state.

class ThermalCollectorTest : public CollectorTest {
 protected:
  // Declared ahead of thermal_, which is initialised from it; members are built in this order.
  std::shared_ptr<platform::telemetry::DesktopThermalStatus> plugIn_ =
      std::make_shared<platform::telemetry::DesktopThermalStatus>(NoZones);
  engine::android::ScopedJavaClass thermal_{plugIn_};
  // API level 34 is high enough for the collector to register its listener; the test with 28 below
  // shows the other side.
  engine::android::ScopedJavaClass version_{MakeBuildVersion(34)};
};

TEST_F(ThermalCollectorTest, StatusIsReportedByNameAtTheNextCheck) {
  struct Case {
    std::int32_t status;
    const char* name;
  };
  // 3, 4 and 5 all come out as Critical, and a status past the known ones becomes Unknown.
  // Neighbouring entries always differ in name, so this table does not tell what a repeated name
  // does.
  const Case cases[] = {{0, "Nominal"},  {1, "Fair"},    {2, "Serious"},  {3, "Critical"}, {0, "Nominal"},
                        {4, "Critical"}, {0, "Nominal"}, {5, "Critical"}, {6, "Unknown"}};
  ThermalStateCollector collector(reporter_, logger_, lifecycle_);
  collector.Setup(std::vector<Metric>{Metric::ThermalState});
  ASSERT_EQ(plugIn_->listenerCount(), 1u);
  std::vector<std::string> expected;
  for (const auto& c : cases) {
    plugIn_->Post(c.status);
    // At 9.5 s the list must still be the one from the previous case; the last half second
    // completes the ten-second window and adds the new name.
    lifecycle_->Run(9.5f, 0.5f);
    EXPECT_EQ(reporter_->Texts(Metric::ThermalState), expected) << c.status;
    lifecycle_->Run(0.5f, 0.5f);
    expected.emplace_back(c.name);
    EXPECT_EQ(reporter_->Texts(Metric::ThermalState), expected) << c.status;
  }
}

TEST_F(ThermalCollectorTest, ChangesWithinOneWindowReportTheLatestOnce) {
  ThermalStateCollector collector(reporter_, logger_, lifecycle_);
  collector.Setup(std::vector<Metric>{Metric::ThermalState});
  plugIn_->Post(0);
  lifecycle_->Run(10.0f, 0.5f);
  plugIn_->Post(1);
  plugIn_->Post(0);
  plugIn_->Post(0);
  // Three checks pass but only one report is added. The latest status is Nominal again, equal to
  // the one reported before, and is still sent because something was posted in between.
  lifecycle_->Run(30.0f, 0.5f);
  EXPECT_EQ(reporter_->Texts(Metric::ThermalState), (std::vector<std::string>{"Nominal", "Nominal"}));
}

TEST_F(ThermalCollectorTest, DisablingReleasesTheListener) {
  ThermalStateCollector collector(reporter_, logger_, lifecycle_);
  collector.Setup(std::vector<Metric>{Metric::ThermalState});
  // An empty list is how a collector is switched off; here it must also give the listener back to
  // the plug-in.
  collector.Setup(std::vector<Metric>{});
  EXPECT_EQ(plugIn_->listenerCount(), 0u);
  plugIn_->Post(4);
  lifecycle_->Run(20.0f, 0.5f);
  EXPECT_TRUE(reporter_->reports.empty());
}

TEST_F(CollectorTest, ThermalBelowApiTwentyNineRegistersNothing) {
  // The plug-in is present on purpose: with it registered, zero listeners can only be due to the
  // API level of 28.
  auto plugIn = std::make_shared<platform::telemetry::DesktopThermalStatus>(NoZones);
  engine::android::ScopedJavaClass thermal(plugIn);
  engine::android::ScopedJavaClass version(MakeBuildVersion(28));
  ThermalStateCollector collector(reporter_, logger_, lifecycle_);
  collector.Setup(std::vector<Metric>{Metric::ThermalState});
  EXPECT_EQ(plugIn->listenerCount(), 0u);
}

TEST_F(CollectorTest, ThermalWithoutThePlugInFailsTheSetup) {
  engine::android::ScopedJavaClass version(MakeBuildVersion(34));
  ThermalStateCollector collector(reporter_, logger_, lifecycle_);
  // The version passes the gate but no thermal class is registered. Setup logs both errors and
  // lets the exception reach its caller.
  EXPECT_THROW(collector.Setup(std::vector<Metric>{Metric::ThermalState}), std::exception);
  EXPECT_TRUE(log_.Contains("[KVRSDK][Telemetry] ThermalStatus initialization error: "));
  EXPECT_TRUE(log_.Contains("[KVRSDK][Telemetry] ThermalStatus retrieving native methods error: "));
}

// Install size and downloaded data.

class SizeCollectorTest : public CollectorTest {
 protected:
  // The data folder holds 3072 + 2048 = 5120 bytes, one file nested, and the install folder 10240.
  // The base.apk path names a file that is never created; only its folder is measured.
  SizeCollectorTest() {
    std::filesystem::create_directories(root_ / "app" / "files" / "cache");
    std::filesystem::create_directories(root_ / "install");
    Write(root_ / "app" / "files" / "a.bin", 3072);
    Write(root_ / "app" / "files" / "cache" / "b.bin", 2048);
    Write(root_ / "install" / "c.bin", 10240);
    engine::Application::SetPersistentDataPath(root_ / "app" / "files");
    engine::Application::SetAssetsPath(root_ / "install" / "base.apk");
  }
  // The two paths are global to the engine, so they are put back before the next test runs.
  ~SizeCollectorTest() override {
    engine::Application::SetPersistentDataPath(savedData_);
    engine::Application::SetAssetsPath(savedAssets_);
    std::filesystem::remove_all(root_);
  }
  static void Write(const std::filesystem::path& path, std::size_t bytes) {
    // The temporary stream closes at the end of the statement, so the file has its full size
    // before anything measures it.
    std::ofstream(path, std::ios::binary) << std::string(bytes, 'x');
  }

  // These initialisers run before the constructor body, so they catch the paths as they were
  // before it changes them.
  std::filesystem::path savedData_ = engine::Application::PersistentDataPath();
  std::filesystem::path savedAssets_ = engine::Application::AssetsPath();
  std::filesystem::path root_ = UniqueTempFolder("glimo_telemetry_");
};

TEST_F(SizeCollectorTest, InstallSizeIsReportedOnceOnTheFirstRunOnly) {
  AppInstallSizeCollector first(reporter_, logger_, true);
  first.Setup(std::vector<Metric>{Metric::AppInstallSize});
  // The folder walk is spread over frames, so the loop is stepped until the report comes, for at
  // most 20 frames.
  loop_.StepUntil([&] { return !reporter_->reports.empty(); }, 20);
  EXPECT_EQ(reporter_->Floats(Metric::AppInstallSize), std::vector<float>{10.0f});
  first.Setup(std::vector<Metric>{});
  first.Setup(std::vector<Metric>{Metric::AppInstallSize});
  // Gives a wrongly repeated walk the frames it would need to show up.
  loop_.StepFrames(5, 0.1);
  EXPECT_EQ(reporter_->reports.size(), 1u);

  // A separate reporter, because the shared one already holds the first collector's report.
  auto later = std::make_shared<RecordingReporter>();
  AppInstallSizeCollector notFirst(later, logger_, false);
  notFirst.Setup(std::vector<Metric>{Metric::AppInstallSize});
  loop_.StepFrames(5, 0.1);
  EXPECT_TRUE(later->reports.empty());
}

TEST_F(SizeCollectorTest, DownloadedDataIsMeasuredAMinuteAfterEnablingOnTheFirstRunOnly) {
  DataDownloadVolumeCollector first(reporter_, logger_, lifecycle_, true);
  // Both collectors write to the same reporter, so a single report at the end also proves that
  // this one stayed silent.
  DataDownloadVolumeCollector notFirst(reporter_, logger_, lifecycle_, false);
  first.Setup(std::vector<Metric>{Metric::DataDownloadVolume});
  notFirst.Setup(std::vector<Metric>{Metric::DataDownloadVolume});
  lifecycle_->Run(59.0f, 1.0f);
  // Frames are stepped here too, so that a walk begun too early would have time to report and fail
  // the check.
  loop_.StepFrames(3, 0.1);
  EXPECT_TRUE(reporter_->reports.empty());
  lifecycle_->Run(1.0f, 1.0f);
  loop_.StepUntil([&] { return !reporter_->reports.empty(); }, 20);
  // The app folder without "/files": both files, 5 KiB.
  EXPECT_EQ(reporter_->Floats(Metric::DataDownloadVolume), std::vector<float>{5.0f});
  lifecycle_->Run(300.0f, 1.0f);
  loop_.StepFrames(3, 0.1);
  EXPECT_EQ(reporter_->reports.size(), 1u);
}

}  // namespace
}  // namespace Calmorren::Telemetry::testing

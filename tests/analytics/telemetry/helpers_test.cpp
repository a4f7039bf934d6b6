/*
 * Checks the helpers the collectors lean on: the reachable frame rate, the low-end device rule,
 * the time since startup and the size of a folder. The first two are tried with tables of plain
 * inputs. Startup time needs a registered plug-in, and the folder walk runs as a task that
 * advances only while the engine loop is stepped.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "analytics/telemetry/install_size_helper.h"
#include "analytics/telemetry/low_end_device_helper.h"
#include "analytics/telemetry/startup_time_helper.h"
#include "analytics/telemetry/target_frame_rate_helper.h"
#include "analytics/telemetry/telemetry_test_fixture.h"
#include "engine/ui/screen.h"
#include "platform/telemetry/desktop_telemetry_plug_ins.h"

namespace Calmorren::Telemetry::testing {
namespace {

class HelpersTest : public TelemetryTest {};

TEST_F(HelpersTest, ActualTargetRateIsTheLargestDivisorOfTheRefreshNotAboveTheTarget) {
  struct Case {
    int target;
    int refresh;
    int expected;
  };
  // For 60 at 144 Hz the divisors are 144, 72, 48 and so on, and 48 is the first not above 60. A
  // target of -1 or 0 is read as 30, and a refresh of 0 also gives 30. With 120 at 50 Hz the
  // display is the limit.
  for (const auto& c : {Case{60, 90, 45}, Case{60, 144, 48}, Case{-1, 60, 30}, Case{60, 60, 60}, Case{60, 120, 60},
                        Case{30, 90, 30}, Case{0, 60, 30}, Case{60, 0, 30}, Case{120, 50, 50}}) {
    EXPECT_EQ(TargetFrameRateHelper::GetActualTargetFrameRate(c.target, c.refresh), c.expected)
        << c.target << "@" << c.refresh;
  }
}

TEST_F(HelpersTest, ActualTargetRateReadsTheEngineAndTheDisplay) {
  loop_.time().set_target_frame_rate(60);
  // The rate is a fraction: 90000 / 1000 is 90 Hz, whose largest divisor up to 60 is 45.
  loop_.Service<engine::Screen>().set_refreshRate({90000, 1000});
  EXPECT_EQ(TargetFrameRateHelper::GetActualTargetFrameRate(), 45);
  // 59.94 Hz counts as 59, which only 59 and 1 divide.
  loop_.Service<engine::Screen>().set_refreshRate({60000, 1001});
  EXPECT_EQ(TargetFrameRateHelper::GetActualTargetFrameRate(), 59);
}

TEST_F(HelpersTest, LowEndRuleByOperatingSystemThenHardwareScore) {
  using Specs = LowEndDeviceHelper::DeviceSpecs;
  struct Case {
    const char* name;
    Specs specs;
    bool lowEnd;
    const char* reason;
  };
  const std::string android13 = "Android OS 13 / API-33 (TP1A.220624.014)";
  // The system version is judged first, so Android 12 is low-end even on strong hardware, while
  // 12.1 already passes. Where no version can be read from the text, the hardware score alone
  // decides: one point is still fine, two are not.
  const Case cases[] = {
      {"Android 12", {"Android OS 12 / API-31", 1080, 2400, 8192, 8}, true, "Operating System"},
      {"Android 12.1 is above 12", {"Android OS 12.1 / API-32", 1080, 2400, 8192, 8}, false, nullptr},
      {"flagship", {android13, 1080, 2400, 3072, 8}, false, nullptr},
      {"one point", {android13, 720, 1280, 1536, 4}, false, nullptr},
      {"two points", {android13, 540, 960, 1024, 4}, true, "hardware specs"},
      {"short text", {"Linux 6.1", 540, 960, 1024, 2}, true, "hardware specs"},
      {"third word no number", {"Android OS twelve", 1080, 2400, 8192, 8}, false, nullptr},
      {"Android 13, two points", {android13, 1080, 2400, 1024, 2}, true, "hardware specs"},
  };
  for (const auto& c : cases) {
    // Needed for each case, because a device that is not low-end must leave the log empty.
    log_.Clear();
    EXPECT_EQ(LowEndDeviceHelper::IsLowEndDevice(c.specs), c.lowEnd) << c.name;
    if (c.reason)
      EXPECT_TRUE(log_.Contains(std::string("Device detected as Low-End based on ") + c.reason)) << c.name;
    else
      EXPECT_EQ(log_.lines().size(), 0u) << c.name;
  }
}

TEST_F(HelpersTest, StartupTimeComesFromThePlugInOrIsMinusOne) {
  // No plug-in is registered at this point, so the helper logs an error and returns -1 without
  // throwing.
  EXPECT_EQ(StartupTimeHelper::GetTimeFromStartup(), -1);
  EXPECT_TRUE(log_.Contains("[KVRSDK][Telemetry] ActivityStartupTime error: "));
  engine::android::ScopedJavaClass plugIn(platform::telemetry::MakeDesktopActivityStartupTime());
  const auto before = StartupTimeHelper::GetTimeFromStartup();
  loop_.StepFrames(3, 0.5);
  EXPECT_GE(before, 0);
  // Only the difference is compared, as the starting value is not fixed: 3 frames of 0.5 s are
  // 1500 ms.
  EXPECT_EQ(StartupTimeHelper::GetTimeFromStartup() - before, 1500);
}

class FolderSizeTest : public HelpersTest {
 protected:
  FolderSizeTest() { std::filesystem::create_directories(root_); }
  // remove_all deletes links themselves and does not enter them, so the looping link made by one
  // of the tests does not send it round.
  ~FolderSizeTest() override { std::filesystem::remove_all(root_); }

  engine::Task<std::int64_t> Size(const std::filesystem::path& path) {
    return InstallSizeHelper::GetDirectorySizeAsync(path);
  }
  std::int64_t Await(engine::Task<std::int64_t> task) {
    // The walk goes on only while frames are stepped. EXPECT is used since ASSERT cannot return
    // from a function with a result.
    EXPECT_TRUE(loop_.StepUntil([&] { return task.IsCompleted(); }, 100));
    return task.Result();
  }

  std::filesystem::path root_ = UniqueTempFolder("glimo_sizes_");
};

TEST_F(FolderSizeTest, SumsEveryFileBelowTheFolderAFewHundredPerFrame) {
  std::filesystem::create_directories(root_ / "a" / "b");
  // More than two frames' worth of entries, so the task cannot be finished when the call returns.
  const int files = InstallSizeHelper::kEntriesPerFrame * 2 + 10;
  for (int i = 0; i < files; ++i) std::ofstream(root_ / "a" / "b" / std::to_string(i)) << "xyz";
  std::ofstream(root_ / "top.bin") << std::string(1000, 'x');
  auto task = Size(root_);
  EXPECT_FALSE(task.IsCompleted());
  // Three bytes for each numbered file plus the 1000 of top.bin, one level higher.
  EXPECT_EQ(Await(task), files * 3 + 1000);
}

TEST_F(FolderSizeTest, LinksAreNotFollowed) {
  std::filesystem::create_directories(root_ / "data");
  std::ofstream(root_ / "data" / "file.bin") << std::string(100, 'x');
  // A link back up would walk for ever; a link to a file would count it twice.
  std::filesystem::create_directory_symlink(root_, root_ / "data" / "loop");
  std::filesystem::create_symlink(root_ / "data" / "file.bin", root_ / "again.bin");
  EXPECT_EQ(Await(Size(root_)), 100);
}

TEST_F(FolderSizeTest, MissingFolderIsZeroWithAnError) {
  // A folder that does not exist counts as empty: the task completes with 0 and the problem shows
  // only in the log.
  EXPECT_EQ(Await(Size(root_ / "missing")), 0);
  EXPECT_TRUE(
      log_.Contains("[KVRSDK][Telemetry] GetDirectorySize: Path " + (root_ / "missing").string() + " not found"));
}

TEST_F(FolderSizeTest, PackagePartsAreRemovedFromThePaths) {
  EXPECT_EQ(InstallSizeHelper::RemoveAll("/data/app/x/base.apk", "/base.apk"), "/data/app/x");
  EXPECT_EQ(InstallSizeHelper::RemoveAll("/data/user/0/x/files", "/files"), "/data/user/0/x");
  EXPECT_EQ(InstallSizeHelper::RemoveAll("/home/me/glimo", "/base.apk"), "/home/me/glimo");
  // Every occurrence goes, not just the one at the end, so the leading /files is lost as well.
  EXPECT_EQ(InstallSizeHelper::RemoveAll("/files/a/files", "/files"), "/a");
}

}  // namespace
}  // namespace Calmorren::Telemetry::testing

#include "platform/telemetry/desktop_telemetry_plug_ins.h"

#include <gtest/gtest.h>

#include "engine/android/android_java_class.h"
#include "engine/android/android_java_object.h"
#include "engine/runtime/application.h"
#include "engine/runtime/log.h"
#include "engine/runtime/player_loop.h"
#include "platform/telemetry/telemetry_class_names.h"

namespace platform::telemetry {
namespace {

using engine::android::AndroidJavaClass;
using engine::android::AndroidJavaObject;
using engine::android::JavaObject;
using engine::android::JavaValue;

// The command line is shared by the whole process. Its value is saved when the fixture is
// constructed, before a test body can replace it, and put back in the destructor, so posed
// arguments don't leak into later tests.
class DesktopTelemetryPlugInsTest : public ::testing::Test {
 protected:
  ~DesktopTelemetryPlugInsTest() override { engine::Application::SetCommandLine(savedArgs_); }

  engine::PlayerLoop loop_;
  engine::LogCapture log_;
  std::vector<std::string> savedArgs_ = engine::Application::CommandLine();
};

TEST_F(DesktopTelemetryPlugInsTest, PosedDeviceFactsWinOverTheMachine) {
  engine::Application::SetCommandLine(
      {"--battery-level=0.42", "--battery-status=Charging", "--device-sdk-int=28", "--thermal-status=4"});
  EXPECT_DOUBLE_EQ(ReadBatteryLevel(), 0.42);
  EXPECT_EQ(ReadBatteryStatus(), BatteryStatus::Charging);
  EXPECT_EQ(ReadThermalStatus(), 4);
  const engine::android::ScopedJavaClass version(MakeDesktopBuildVersion());
  EXPECT_EQ(AndroidJavaClass(kBuildVersionClass).GetStatic<std::int32_t>("SDK_INT"), 28);
  const engine::android::ScopedJavaClass status(MakeDesktopDeviceStatus());
  EXPECT_DOUBLE_EQ(AndroidJavaClass(kDeviceStatusClass).CallStatic<double>("getBatteryLevel"), 0.42);
  // Over the bridge the status travels as an integer, and Charging is expected as 1.
  EXPECT_EQ(AndroidJavaClass(kDeviceStatusClass).CallStatic<std::int32_t>("getBatteryStatus"), 1);
}

TEST_F(DesktopTelemetryPlugInsTest, ProcessMemoryIsThisProcesssResidentSize) {
  const auto bytes = ReadProcessUsedMemory();
  // The true size varies by machine, so the test accepts anything between 1 MiB and 64 GiB. That
  // still catches a zero reading or a large unit error.
  EXPECT_GT(bytes, 1 << 20);
  EXPECT_LT(bytes, std::int64_t{64} << 30);
}

// The value is in kB and is returned in bytes, so 812 kB gives 831488. The name has to start a
// line: "XVmRSS:" inside the Name line doesn't count. A last line cut off after its digits still
// reads, while a missing line or missing digits give 0.
TEST(ResidentBytesOfStatusTest, ReadsTheVmRssLineOnly) {
  const struct {
    const char* status;
    std::int64_t bytes;
  } kCases[] = {
      {"Name:\tglimo\nVmHWM:\t   900 kB\nVmRSS:\t   812 kB\nRssAnon:\t 10 kB\n", 812 * 1024},
      {"VmRSS:\t7 kB\n", 7 * 1024},
      {"Name:\tglimo\nVmRSS:\t  12", 12 * 1024},
      {"Name:\tglimo\nVmHWM:\t900 kB\n", 0},
      {"Name:\tXVmRSS: 5 kB\n", 0},
      {"VmRSS:\t kB\n", 0},
      {"", 0},
  };
  for (const auto& c : kCases) EXPECT_EQ(ResidentBytesOfStatus(c.status), c.bytes) << c.status;
}

TEST_F(DesktopTelemetryPlugInsTest, ResumeClockRestartsWhenTheLoopResumes) {
  const engine::android::ScopedJavaClass plugIn(MakeDesktopResumeTime());
  const AndroidJavaObject clock(kResumeTimeClass);
  loop_.StepFrame(0.25);
  const auto sinceStart = clock.Call<std::int32_t>("getTimeSinceActivityStarted");
  EXPECT_GE(sinceStart, 250);
  loop_.SetPaused(true);
  // The clock moves on by 30 while the loop is paused. The 40 ms expected below equal the single
  // frame after resuming, so neither the pause nor the time before it may be counted.
  loop_.manual_clock()->Advance(30);
  loop_.SetPaused(false);
  loop_.StepFrame(0.04);
  EXPECT_EQ(clock.Call<std::int32_t>("getTimeSinceActivityStarted"), 40);
}

TEST_F(DesktopTelemetryPlugInsTest, ThermalListenersHearTheStatusAtOnceThenOnChange) {
  // The plug-in's reader captures this variable by reference, so assigning to it poses a new
  // device status.
  std::optional<std::int32_t> reading = 1;
  const auto plugIn = std::make_shared<DesktopThermalStatus>([&] { return reading; });
  const engine::android::ScopedJavaClass scoped(plugIn);
  std::vector<std::int32_t> heard;
  auto listener = std::make_shared<JavaObject>(kThermalStatusListenerClass);
  listener->Define("onThermalStatusChanged", [&](std::span<const JavaValue> args) -> JavaValue {
    heard.push_back(std::get<std::int32_t>(args[0]));
    return {};
  });
  const AndroidJavaObject thermal(kThermalStatusClass);
  thermal.Call("addStatusListener", listener);
  EXPECT_EQ(heard, std::vector<std::int32_t>{1});
  reading = 3;
  // A change is noticed by polling, not at once: nine one-second frames pass without a call, and
  // the new status has arrived after eleven.
  loop_.StepFrames(9, 1.0);
  EXPECT_EQ(heard, std::vector<std::int32_t>{1});
  loop_.StepFrames(2, 1.0);
  EXPECT_EQ(heard, (std::vector<std::int32_t>{1, 3}));
  EXPECT_EQ(thermal.Call<std::int32_t>("getThermalStatus"), 3);
  thermal.Call("removeStatusListener", listener);
  // Once the listener is removed, neither a posted status nor a polled change may reach it.
  plugIn->Post(5);
  reading = 0;
  loop_.StepFrames(20, 1.0);
  EXPECT_EQ(heard, (std::vector<std::int32_t>{1, 3}));
}

TEST_F(DesktopTelemetryPlugInsTest, PerformanceWrapperLogsTracesThatEndWhileEnabled) {
  const auto wrapperClass = std::make_shared<DesktopPerformanceWrapper>();
  const engine::android::ScopedJavaClass scoped(wrapperClass);
  const AndroidJavaObject wrapper(
      AndroidJavaClass(kPerformanceWrapperClass).CallStatic<engine::android::JavaObjectPtr>("getInstance"));
  // This trace starts and stops before setEnabled, so it must leave no log line.
  wrapper.Call("startTrace", std::string("quiet"));
  wrapper.Call("stopTrace", std::string("quiet"));
  wrapper.Call("setEnabled", true);
  wrapper.Call("startTrace", std::string("[KVR] Game Resume Time"));
  loop_.StepFrame(0.25);
  wrapper.Call("stopTrace", std::string("[KVR] Game Resume Time"));
  EXPECT_EQ(log_.Messages(engine::LogType::Log),
            std::vector<std::string>{"[PerformanceWrapper] [KVR] Game Resume Time: 250 ms"});
  // Calls are recorded even while logging is disabled: two starts, two stops and one setEnabled
  // make five, and getInstance isn't counted.
  EXPECT_EQ(wrapperClass->calls().size(), 5u);
}

}  // namespace
}  // namespace platform::telemetry

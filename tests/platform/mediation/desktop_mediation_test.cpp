#include "platform/mediation/desktop_mediation.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/runtime/application.h"
#include "engine/runtime/log.h"

namespace platform::mediation {
namespace {

// The launch arguments of one case, put back afterwards.
struct LaunchArguments {
  explicit LaunchArguments(std::vector<std::string> args) : saved(engine::Application::CommandLine()) {
    engine::Application::SetCommandLine(std::move(args));
  }
  ~LaunchArguments() { engine::Application::SetCommandLine(saved); }
  std::vector<std::string> saved;
};

TEST(DesktopMediation, TheLaunchArgumentsScenarioPlaysAndOneThatCannotBeReadLeavesTheDefaults) {
  const auto file = std::filesystem::path(::testing::TempDir()) / "ad_scenario.json";
  std::ofstream(file) << R"({"show_seconds":2,"ad_units":{"x":{"network":"Unity"}}})";
  struct Case {
    const char* name;
    std::string path;
    double showSeconds;
    bool error;
  };
  for (const Case& c : {Case{"a scenario file", file.string(), 2, false},
                        Case{"a missing file", file.string() + ".missing", MaxScenario{}.ShowSeconds, true}}) {
    SCOPED_TRACE(c.name);
    engine::LogCapture log;
    engine::PlayerLoop loop;
    const LaunchArguments args({"glimo", "--headless", "--ad-scenario=" + c.path});
    const auto mediation = DesktopMediation::ForLaunch(loop);
    ASSERT_NE(mediation.sdk, nullptr);
    ASSERT_NE(mediation.screen, nullptr);
    EXPECT_EQ(mediation.sdk->Scenario().ShowSeconds, c.showSeconds);
    EXPECT_EQ(log.Contains("the default scenario plays"), c.error);
  }
  std::filesystem::remove(file);
}

}  // namespace
}  // namespace platform::mediation

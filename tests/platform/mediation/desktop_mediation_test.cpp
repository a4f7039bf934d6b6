/*
 * Starts the desktop mediation as a launch would, with a scenario file named on the command line,
 * and checks which scenario ends up playing. Each case writes or omits its file, sets the
 * arguments, and reads the result from the SDK's scenario and from the captured log.
 */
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
  // The old arguments are copied before the new ones replace them; the destructor restores them
  // even when an assertion leaves the test early.
  explicit LaunchArguments(std::vector<std::string> args) : saved(engine::Application::CommandLine()) {
    engine::Application::SetCommandLine(std::move(args));
  }
  ~LaunchArguments() { engine::Application::SetCommandLine(saved); }
  std::vector<std::string> saved;
};

// The built-in scenario scripts the game's own units; a --ad-scenario file
// that cannot be read or asks for too much gives way to it with one line.
TEST(DesktopMediation, TheLaunchArgumentsScenarioPlaysAndOneThatIsRefusedLeavesTheBuiltInOne) {
  const auto folder = std::filesystem::path(::testing::TempDir());
  const auto write = [&](const std::string& name, const std::string& text) {
    std::ofstream(folder / name) << text;
    return (folder / name).string();
  };
  struct Case {
    const char* name;
    std::string path;
    double showSeconds;
    std::string error;
  };
  // What the built-in scenario pays for glimo_int_main. It also has a countdown of 5 s, which the
  // refused cases expect.
  const double builtIn = 0.0125;
  for (const Case& c :
       {Case{"a scenario file", write("ad_scenario.json", R"({"show_seconds":2,"ad_units":{"x":{"network":"Unity"}}})"),
             2, ""},
        Case{"a missing file", (folder / "missing.json").string(), 5, "cannot read the ad scenario"},
        Case{"a countdown for ever", write("endless.json", R"({"show_seconds":1e300})"), 5, "\"show_seconds\""},
        Case{"a banner refreshed every frame", write("busy.json", R"({"banner_refresh_seconds":0})"), 5,
             "\"banner_refresh_seconds\""}}) {
    SCOPED_TRACE(c.name);
    engine::LogCapture log;
    engine::PlayerLoop loop;
    // Must be in place before ForLaunch, which takes the scenario path from the command line.
    const LaunchArguments args({"glimo", "--headless", "--ad-scenario=" + c.path});
    const auto mediation = DesktopMediation::ForLaunch(loop);
    ASSERT_NE(mediation.sdk, nullptr);
    ASSERT_NE(mediation.screen, nullptr);
    EXPECT_EQ(mediation.sdk->Scenario().ShowSeconds, c.showSeconds);
    // The accepted file does not list this unit, so the built-in revenue must appear exactly when
    // an error is expected. A refused file therefore leaves nothing of itself behind.
    EXPECT_EQ(mediation.sdk->Scenario().OutcomeOf("glimo_int_main").Revenue == builtIn, !c.error.empty());
    EXPECT_EQ(log.Count(engine::LogType::Error), c.error.empty() ? 0u : 1u);
    if (!c.error.empty()) {
      EXPECT_TRUE(log.Contains(c.error));
      EXPECT_TRUE(log.Contains("the built-in scenario plays"));
    }
  }
}

}  // namespace
}  // namespace platform::mediation

/*
 * Steps a loop by hand to check that waiting for the remote config ends either at its timeout or
 * at an applied fetch.
 */
#include "app/config_loader_tracker.h"

#include <gtest/gtest.h>

#include "app_config_fixture.h"

namespace app {
namespace {

class ConfigLoaderTrackerTest : public ::testing::Test, protected testing::AppConfigFixture {};

TEST_F(ConfigLoaderTrackerTest, GivesUpAfterThreeSecondsWithoutAnApply) {
  ConfigLoaderTracker tracker(MakeProvider());
  auto wait = tracker.AwaitFetchingRemoteConfig();
  // 29 frames make 2.9 seconds and two more make 3.1, so rounding in the summed steps cannot
  // decide the result.
  loop_.StepFrames(29, 0.1);
  EXPECT_FALSE(wait.IsCompleted());
  loop_.StepFrames(2, 0.1);
  EXPECT_TRUE(wait.IsCompleted());
}

TEST_F(ConfigLoaderTrackerTest, ReturnsAtTheApply) {
  auto provider = MakeProvider();
  ConfigLoaderTracker tracker(provider);
  auto wait = tracker.AwaitFetchingRemoteConfig();
  loop_.StepFrame(0.1);
  provider->HandleFetchedConfig(R"({"coins":{"start_coins":3}})");
  provider->ApplyFetchedConfig();
  loop_.StepFrame(0.1);
  EXPECT_TRUE(wait.IsCompleted());
}

}  // namespace
}  // namespace app

/*
 * Checks that the tutorial's finished flag outlives an application start and that the
 * configuration decides the rest. Each Start builds a new preference host and service over the
 * same data folder, so only what was stored carries over. The log lines are matched as well, and
 * they report the finished flag, not whether the tutorial is active.
 */
#include "level/interactive_tutorial_service.h"

#include <gtest/gtest.h>

#include "engine/prefs/scoped_data_folder.h"
#include "engine/runtime/log.h"
#include "foundation/memory_data_sources.h"
#include "level/random_mode_service.h"
#include "level/seed_service.h"

namespace level {
namespace {

using Calmorren::Data::InMemoryDataSource;

class InteractiveTutorialServiceTest : public ::testing::Test {
 protected:
  InteractiveTutorialServiceTest() { loggers_.Settings().SetLogLevel(Calmorren::Logging::LogLevel::Info); }

  // One application start over the same preference files.
  std::unique_ptr<InteractiveTutorialService> Start(std::optional<app::TutorialConfig> config) {
    // Replaces the host of the earlier start, so StoredFinished reads through the newest one.
    prefs_ = std::make_shared<foundation::PlayerPrefsHost>(nullptr);
    InMemoryDataSource<app::TutorialConfig> source(config);
    auto service = std::make_unique<InteractiveTutorialService>(source, loggers_, prefs_);
    service->Initialize();
    return service;
  }
  // Needs an earlier Start, as prefs_ is null until then. A key that was not written reads as
  // false.
  [[nodiscard]] bool StoredFinished() const {
    return prefs_->GetBool(InteractiveTutorialService::TutorialFinishedKey, false);
  }

  // Comes first so that the folder is in place before any host is made and outlives the fixture's
  // own.
  engine::testing::ScopedDataFolder folder_;
  engine::LogCapture log_;
  Calmorren::Logging::LoggerFactory loggers_;
  std::shared_ptr<foundation::PlayerPrefsHost> prefs_;
};

const app::TutorialConfig kOn{true};
const app::TutorialConfig kOff{false};

TEST_F(InteractiveTutorialServiceTest, FinishedTutorialStaysFinishedAfterARestart) {
  auto first = Start(kOn);
  EXPECT_TRUE(first->IsTutorialActive());
  EXPECT_TRUE(log_.Contains("Tutorial is  False"));
  first->FinishTutorial();
  EXPECT_FALSE(first->IsTutorialActive());
  // Finishing twice must change nothing.
  first->FinishTutorial();
  EXPECT_FALSE(first->IsTutorialActive());

  // Lets go of the old host before Start makes the new one; the assignment in Start alone would
  // build the new host first.
  prefs_.reset();
  log_.Clear();
  const auto next = Start(kOn);
  EXPECT_FALSE(next->IsTutorialActive());
  EXPECT_TRUE(log_.Contains("Tutorial is  True"));
}

TEST_F(InteractiveTutorialServiceTest, ConfigurationOffWritesTheFinishedFlag) {
  const auto first = Start(kOff);
  EXPECT_FALSE(first->IsTutorialActive());
  EXPECT_TRUE(StoredFinished());
  // The line still says False although the flag is now stored as true, so it shows the value from
  // before the configuration was applied.
  EXPECT_TRUE(log_.Contains("Tutorial is  False"));
  prefs_.reset();
  EXPECT_FALSE(Start(kOn)->IsTutorialActive());
}

TEST_F(InteractiveTutorialServiceTest, NoConfigurationIsInactiveAndWritesNothing) {
  const auto service = Start(std::nullopt);
  EXPECT_FALSE(service->IsTutorialActive());
  EXPECT_FALSE(StoredFinished());
  prefs_.reset();
  // Had the missing configuration been stored as finished, this start would be inactive.
  EXPECT_TRUE(Start(kOn)->IsTutorialActive());
}

TEST(SmallLevelServices, SeedAndRandomMode) {
  SeedService seeds;
  EXPECT_EQ(seeds.Seed(), -1);
  seeds.SetSeed(42);
  EXPECT_EQ(seeds.Seed(), 42);

  engine::LogCapture log;
  Calmorren::Logging::LoggerFactory loggers;
  loggers.Settings().SetLogLevel(Calmorren::Logging::LogLevel::Info);
  RandomModeService mode(loggers);
  EXPECT_FALSE(mode.IsOn());
  mode.TurnOnRandomMode();
  EXPECT_TRUE(mode.IsOn());
  EXPECT_TRUE(log.Contains("Turn On Random Mode"));
  mode.TurnOffRandomMode();
  EXPECT_FALSE(mode.IsOn());
  EXPECT_TRUE(log.Contains("Turn Off Random Mode"));
}

}  // namespace
}  // namespace level

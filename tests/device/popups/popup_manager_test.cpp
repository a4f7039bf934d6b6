/*
 * Checks how the popup manager counts app starts and walks the configured popups. Each simulated
 * app run gets a new manager, while the counter file and the config source live in the fixture and
 * carry over from run to run. A test saves a config, starts a run, increments the counters and
 * then walks, in that order, because the conditions are compared with the counters as they stand
 * at the walk. The popups are scripted, so the test decides when each one finishes, fails or stays
 * silent.
 */
#include "device/popups/popup_manager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <limits>
#include <map>
#include <sstream>
#include <stdexcept>

#include "device/popups/popup_fixture.h"
#include "engine/prefs/scoped_data_folder.h"
#include "engine/runtime/log.h"
#include "engine/runtime/player_loop.h"

namespace Calmorren::Popups {
namespace {

using testing::ConfigFrom;
using testing::ScriptedPopup;

// A condition matches when the counter is one of its listed values: the consent popup is due at
// counts 1 and 3, the rate-us popup at 5.
constexpr const char* kConsentAndRateUs = R"({
  "order": ["Google_CMP", "Rate_Us"],
  "triggers": {
    "Google_CMP": {"conditions": [{"app_starts": [1, 3], "game_starts": [0]}]},
    "Rate_Us": {"conditions": [{"app_starts": [5], "game_starts": [0]}]}
  }})";

// A popup whose questions fail, as a plug-in call can.
class ThrowingPopup final : public ScriptedPopup {
 public:
  using ScriptedPopup::ScriptedPopup;
  bool ShouldIncrementAppStartCount(std::int32_t) override { throw std::runtime_error("count question failed"); }
  bool ShouldShow(const TriggerCondition&) override { throw std::runtime_error("show question failed"); }
};

class PopupManagerTest : public ::testing::Test {
 protected:
  PopupManagerTest() { loggers_.Settings().SetLogLevel(Logging::LogLevel::Info); }

  // One app run: a fresh manager over the same files and config.
  struct Run {
    // The manager counts at most once in its life, so a test that needs a higher count starts
    // another run instead of incrementing again.
    std::shared_ptr<PopupManager> manager;
    std::vector<std::shared_ptr<ScriptedPopup>> popups;
  };

  // The popups keep the order of names, so a test's index follows that list and not the order in
  // the config.
  Run StartRun(const std::vector<std::string>& names, double timeLimit = PopupManager::kDefaultShowTimeLimit) {
    Run run;
    run.manager = std::make_shared<PopupManager>(counters_, config_, loggers_, timeLimit);
    for (const auto& name : names) {
      run.popups.push_back(std::make_shared<ScriptedPopup>(name, config_, loggers_));
      run.manager->RegisterPopup(run.popups.back());
    }
    return run;
  }
  // Walks the popups, answering each shown popup on the next frame.
  void Walk(Run& run) {
    auto walk = run.manager->ShowPopups("App_Start");
    for (int frame = 0; frame < 10 && !walk.IsCompleted(); ++frame) {
      // Settling every popup on each frame is harmless: a source that is already settled ignores
      // the call, and a popup not yet shown gets a new source when Show runs. The ten-frame bound
      // ends the loop if the walk hangs, and the check below then fails.
      for (auto& popup : run.popups) popup->pending.TrySetResult();
      loop_.StepFrame(1.0 / 60.0);
    }
    // A fatal failure leaves only this helper, and the calling test carries on.
    ASSERT_TRUE(walk.IsCompletedSuccessfully());
  }
  std::string CountersFile() const {
    // If the file cannot be opened, the text comes back empty.
    std::ifstream in(data_.path() / "Popups" / "AppStartCounters.json");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  void SetConfig(const char* json) { EXPECT_FALSE(config_->Save(ConfigFrom(json)).IsError()); }

  engine::LogCapture log_;
  engine::testing::ScopedDataFolder data_;
  engine::PlayerLoop loop_;
  Logging::LoggerFactory loggers_;
  // Declared after data_, so the scoped folder exists before this source is made and is removed
  // after it is gone.
  std::shared_ptr<Data::PersistentDataSource<PopupsData>> counters_ =
      std::make_shared<Data::PersistentDataSource<PopupsData>>("Popups/AppStartCounters.json", PopupsData{});
  std::shared_ptr<Data::InMemoryDataSource<PopupTriggerConfig>> config_ =
      std::make_shared<Data::InMemoryDataSource<PopupTriggerConfig>>();
};

TEST_F(PopupManagerTest, FiveRunsShowConsentAtOneAndThreeAndRateUsAtFive) {
  SetConfig(kConsentAndRateUs);
  struct Expected {
    int run;
    std::size_t consentShows;
    std::size_t rateUsShows;
  };
  // Each row is run, consent shows, rate-us shows. Row {3, 1, 0} means that on the third run the
  // stored count is 3, which the consent condition lists and the rate-us condition does not.
  const Expected table[] = {{1, 1, 0}, {2, 0, 0}, {3, 1, 0}, {4, 0, 0}, {5, 0, 1}};
  for (const auto& expected : table) {
    SCOPED_TRACE("run " + std::to_string(expected.run));
    Run run = StartRun({"Google_CMP", "Rate_Us"});
    run.manager->IncrementAppStartCount();
    Walk(run);
    EXPECT_EQ(run.popups[0]->shown.size(), expected.consentShows);
    EXPECT_EQ(run.popups[1]->shown.size(), expected.rateUsShows);
    const auto stored = counters_->Load().Result;
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->_appStartsSinceRegistration.at("Google_CMP"), expected.run);
    EXPECT_EQ(stored->_appStartsSinceRegistration.at("Rate_Us"), expected.run);
  }
  EXPECT_NE(CountersFile().find("\"app_starts_since_registration\""), std::string::npos);
}

TEST_F(PopupManagerTest, CountsOncePerRunAndOnlyConfiguredPopups) {
  SetConfig(R"({"order": ["Google_CMP", "Empty"], "triggers": {
      "Google_CMP": {"conditions": [{"app_starts": [1], "game_starts": [0]}]},
      "Empty": {"conditions": []}}})");
  Run run = StartRun({"Google_CMP", "Empty", "Unlisted"});
  run.manager->IncrementAppStartCount();
  // The second call on the same manager adds nothing, so Google_CMP is stored as 1. Empty has no
  // conditions and Unlisted has no trigger, and both are still stored, with 0.
  run.manager->IncrementAppStartCount();
  const auto stored = counters_->Load().Result->_appStartsSinceRegistration;
  EXPECT_EQ(stored, (std::map<std::string, std::int32_t>{{"Empty", 0}, {"Google_CMP", 1}, {"Unlisted", 0}}));
  Walk(run);
  EXPECT_EQ(run.popups[0]->shown, std::vector<std::string>{"App_Start"});
  EXPECT_TRUE(run.popups[1]->shown.empty());
  EXPECT_TRUE(run.popups[2]->shown.empty());
}

TEST_F(PopupManagerTest, GameStartOtherThanZeroNeverMatches) {
  // The walk compares with game start 0. The first condition lists just 1 and the second has no
  // list at all, so neither matches although the app start count is 1.
  SetConfig(R"({"order": ["Rate_Us"], "triggers": {
      "Rate_Us": {"conditions": [{"app_starts": [1], "game_starts": [1]}, {"app_starts": [1]}]}}})");
  Run run = StartRun({"Rate_Us"});
  run.manager->IncrementAppStartCount();
  Walk(run);
  EXPECT_TRUE(run.popups[0]->shown.empty());
}

TEST_F(PopupManagerTest, WalkWaitsForEachPopupInTheRemoteOrder) {
  // The config order is the reverse of the registration order below, so popups[1], Rate_Us, must
  // come first. Missing has no registered popup: the walk logs it and still completes.
  SetConfig(R"({"order": ["Rate_Us", "Google_CMP", "Missing"], "triggers": {
      "Google_CMP": {"conditions": [{"app_starts": [1], "game_starts": [0]}]},
      "Rate_Us": {"conditions": [{"app_starts": [1], "game_starts": [0]}]}}})");
  Run run = StartRun({"Google_CMP", "Rate_Us"});
  run.manager->IncrementAppStartCount();
  auto walk = run.manager->ShowPopups("App_Start");
  loop_.StepFrames(3, 1.0 / 60.0);
  EXPECT_EQ(run.popups[1]->shown.size(), 1u);
  EXPECT_TRUE(run.popups[0]->shown.empty()) << "the consent popup waits for rate-us";
  run.popups[1]->pending.TrySetResult();
  // No frame is stepped here: settling one popup resumes the walk at once, and the next popup is
  // shown inside that call.
  EXPECT_EQ(run.popups[0]->shown.size(), 1u);
  EXPECT_FALSE(walk.IsCompleted());
  run.popups[0]->pending.TrySetResult();
  EXPECT_TRUE(walk.IsCompletedSuccessfully());
  EXPECT_TRUE(log_.Contains("Popup \"Missing\" is not registered"));
  EXPECT_TRUE(log_.Contains("ShouldShow \"Rate_Us\": True"));
}

TEST_F(PopupManagerTest, FailingOrSilentPopupIsLoggedAndTheWalkGoesOn) {
  SetConfig(R"({"order": ["Google_CMP", "Rate_Us"], "triggers": {
      "Google_CMP": {"conditions": [{"app_starts": [1], "game_starts": [0]}]},
      "Rate_Us": {"conditions": [{"app_starts": [1], "game_starts": [0]}]}}})");
  Run run = StartRun({"Google_CMP", "Rate_Us"}, 2.0);
  run.manager->IncrementAppStartCount();
  auto walk = run.manager->ShowPopups("App_Start");
  // A failed task moves the walk on in the same way as a finished one, so Rate_Us is already shown
  // on the next line.
  run.popups[0]->pending.TrySetException(std::make_exception_ptr(std::runtime_error("plug-in missing")));
  ASSERT_EQ(run.popups[1]->shown.size(), 1u);
  EXPECT_TRUE(log_.Contains("Popup \"Google_CMP\" failed: plug-in missing"));
  // 90 frames of 1/30 s make 3 s, which is past the limit of 2 s given to StartRun.
  loop_.StepFrames(90, 1.0 / 30.0);  // rate-us never answers
  EXPECT_TRUE(walk.IsCompletedSuccessfully());
  EXPECT_TRUE(log_.Contains("Popup \"Rate_Us\" did not finish within 2 s"));
}

TEST_F(PopupManagerTest, AFailingQuestionIsLoggedAndTheOthersGoOn) {
  // Broken lists 0 as well as 1 because its count question throws, which leaves its counter at 0.
  SetConfig(R"({"order": ["Broken", "Rate_Us"], "triggers": {
      "Broken": {"conditions": [{"app_starts": [0, 1], "game_starts": [0]}]},
      "Rate_Us": {"conditions": [{"app_starts": [1], "game_starts": [0]}]}}})");
  auto manager = std::make_shared<PopupManager>(counters_, config_, loggers_);
  manager->RegisterPopup(std::make_shared<ThrowingPopup>("Broken", config_, loggers_));
  Run run = StartRun({"Rate_Us"});
  // StartRun builds only scripted popups, so the throwing one is registered on a separate manager
  // that replaces the run's own. Walk uses run.manager and therefore asks Broken first and then
  // Rate_Us.
  run.manager = manager;
  manager->RegisterPopup(run.popups[0]);
  EXPECT_NO_THROW(manager->IncrementAppStartCount());
  const auto saved = counters_->Load().Result->_appStartsSinceRegistration;
  EXPECT_EQ(saved, (std::map<std::string, std::int32_t>{{"Broken", 0}, {"Rate_Us", 1}}));
  EXPECT_TRUE(log_.Contains("count question failed"));
  Walk(run);
  EXPECT_EQ(run.popups[0]->shown.size(), 1u);
  EXPECT_TRUE(log_.Contains("show question failed"));
}

TEST_F(PopupManagerTest, ACounterAtItsLargestValueStaysThere) {
  SetConfig(kConsentAndRateUs);
  constexpr std::int32_t kLargest = std::numeric_limits<std::int32_t>::max();
  // Adding one to the largest 32-bit value would be signed overflow, which is undefined in C++, so
  // the manager has to leave such a counter as it is.
  EXPECT_FALSE(counters_->Save(PopupsData{{{"Rate_Us", kLargest}}}).IsError());
  Run run = StartRun({"Google_CMP", "Rate_Us"});
  run.manager->IncrementAppStartCount();
  EXPECT_EQ(counters_->Load().Result->_appStartsSinceRegistration.at("Rate_Us"), kLargest);
}

TEST_F(PopupManagerTest, DebuggerSetsCountersAndRefusesUnknownNames) {
  SetConfig(kConsentAndRateUs);
  Run run = StartRun({"Google_CMP", "Rate_Us"});
  run.manager->IncrementAppStartCount();
  PopupManagerDebugger debugger(run.manager);
  // Both counters become 4, which matches neither popup. Raising Rate_Us to 5 further down makes
  // it alone due, while Google_CMP stays at 4, outside its 1 and 3.
  debugger.SetAllAppStartCount(4);
  const std::string before = CountersFile();
  debugger.SetAppStartCount("Nope", 9);
  // Comparing the whole file text shows that the refused name was neither added nor changed any
  // other counter.
  EXPECT_EQ(CountersFile(), before);
  EXPECT_TRUE(log_.Contains("Popup \"Nope\" is not registered"));
  debugger.SetAppStartCount("Rate_Us", 5);
  Walk(run);
  EXPECT_EQ(run.popups[1]->shown.size(), 1u);
  EXPECT_TRUE(run.popups[0]->shown.empty());
}

TEST_F(PopupManagerTest, NoConfigTriesNothingAndStillSaves) {
  // The config source is left empty: the popup order is logged as empty, no popup is due, and the
  // registered popup is still written with a count of 0.
  Run run = StartRun({"Google_CMP"});
  run.manager->IncrementAppStartCount();
  Walk(run);
  EXPECT_EQ(counters_->Load().Result->_appStartsSinceRegistration.at("Google_CMP"), 0);
  EXPECT_TRUE(log_.Contains("Popup order: "));
}

TEST(TriggerConditionTest, TextForm) { EXPECT_EQ((TriggerCondition{3, 0}).ToString(), "AppStart: 3, GameStart: 0"); }

}  // namespace
}  // namespace Calmorren::Popups

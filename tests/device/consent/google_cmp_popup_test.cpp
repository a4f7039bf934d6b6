/*
 * Tests the consent popup from the popup manager down to the Java plugin, which a desktop version
 * replaces here. A test sets the plugin's outcome, shows the popup directly or through a counted
 * app start, and steps frames until the answer arrives. The results are read from the recorded
 * consent decisions, the analytics events, the saved start counters and the plugin's call list.
 * Counters and configuration live in the fixture, so they outlast the managers made for a single
 * run.
 */
#include "device/consent/google_cmp_popup.h"

#include <gtest/gtest.h>

#include "device/consent/android_google_cmp.h"
#include "device/consent/google_cmp_manager.h"
#include "device/popups/popup_fixture.h"
#include "device/recording_analytics.h"
#include "engine/android/java_class_registry.h"
#include "engine/runtime/log.h"
#include "engine/runtime/player_loop.h"
#include "platform/consent/desktop_google_cmp_plugin.h"

namespace Calmorren::Popups::GoogleCmp {
namespace {

using platform::DesktopGoogleCmpPlugin;

// The tests expect ten consented purposes from this string and an accepted consent; kNoPurpose
// leads to a denial.
constexpr const char* kTenPurposes = "CBlU_EABlU_EAEsABBENCWEgAP_AAAAAAAAAAAAAAAAA";
constexpr const char* kNoPurpose = "CBlU_EABlU_EAEsABBENCWEgAAAAAAAAAAAAAAAAAAAA";

class RecordingRegulations final : public GoogleCMP::IGdprConsentRecorder {
 public:
  void AcceptGdprConsent() override { decisions.emplace_back("Accepted"); }
  void DenyGdprConsent() override { decisions.emplace_back("Denied"); }
  std::vector<std::string> decisions;
};

class GoogleCmpPopupTest : public ::testing::Test {
 protected:
  explicit GoogleCmpPopupTest(DesktopGoogleCmpPlugin::Outcome outcome = {})
      : plugin_(std::make_shared<DesktopGoogleCmpPlugin>(std::move(outcome))) {
    // Runs after the members are initialized, so manager_ and popup_ already exist. The
    // configuration allows the form at app starts 1 and 3, and it must be saved before any walk
    // reads it.
    EXPECT_FALSE(config_
                     ->Save(testing::ConfigFrom(R"({"order": ["Google_CMP"], "triggers": {
        "Google_CMP": {"conditions": [{"app_starts": [1, 3], "game_starts": [0]}]}}})"))
                     .IsError());
    manager_->RegisterPopup(popup_);
  }

  // One app run with a fresh consent service: a counted start and its
  // walk; gives the number of forms shown.
  std::size_t CountedStart() {
    // The loop and both managers are new on each call, but counters_, config_ and plugin_ are
    // shared. That is how the start count carries from one run to the next, as saved data would.
    engine::PlayerLoop run;  // a fresh world, as a new process has
    auto cmp = std::make_shared<GoogleCMP::GoogleCmpManager>(std::make_shared<GoogleCMP::AndroidGoogleCMP>());
    auto manager = std::make_shared<PopupManager>(counters_, config_, loggers_);
    manager->RegisterPopup(std::make_shared<GoogleCmpPopup>(config_, analytics_, regulations_, cmp, loggers_));
    // The plugin's call list covers the whole test, so the forms of this run are the difference
    // between two counts.
    const std::size_t before = FormsShown();
    manager->IncrementAppStartCount();
    auto walk = manager->ShowPopups("App_Start");
    run.StepFrames(3, 1.0 / 60.0);
    EXPECT_TRUE(walk.IsCompletedSuccessfully());
    return FormsShown() - before;
  }
  // Uses at(), which throws if the popup has no entry, so an expected 0 means a stored zero and
  // not a missing counter.
  std::int32_t Counter() { return counters_->Load().Result->_appStartsSinceRegistration.at("Google_CMP"); }
  std::size_t FormsShown() const { return std::ranges::count(plugin_->calls(), std::string("showCMPPopup")); }

  engine::LogCapture log_;
  engine::PlayerLoop loop_;
  std::shared_ptr<DesktopGoogleCmpPlugin> plugin_;
  // Declared after plugin_, which it is built from, and before cmp_ and popup_, so the plugin is
  // in place when they are constructed.
  engine::android::ScopedJavaClass scoped_{plugin_};
  Logging::LoggerFactory loggers_;
  std::shared_ptr<Data::InMemoryDataSource<PopupTriggerConfig>> config_ =
      std::make_shared<Data::InMemoryDataSource<PopupTriggerConfig>>();
  std::shared_ptr<Data::InMemoryDataSource<PopupsData>> counters_ =
      std::make_shared<Data::InMemoryDataSource<PopupsData>>();
  std::shared_ptr<device::testing::RecordingAnalytics> analytics_ =
      std::make_shared<device::testing::RecordingAnalytics>();
  std::shared_ptr<RecordingRegulations> regulations_ = std::make_shared<RecordingRegulations>();
  std::shared_ptr<GoogleCMP::GoogleCmpManager> cmp_ =
      std::make_shared<GoogleCMP::GoogleCmpManager>(std::make_shared<GoogleCMP::AndroidGoogleCMP>());
  std::shared_ptr<GoogleCmpPopup> popup_ =
      std::make_shared<GoogleCmpPopup>(config_, analytics_, regulations_, cmp_, loggers_);
  std::shared_ptr<PopupManager> manager_ = std::make_shared<PopupManager>(counters_, config_, loggers_);
};

// Consent is accepted only for the string with purposes. A string that can't be parsed is treated
// like one with none: it is denied, the view is still reported, and the parsing exception is
// logged.
TEST_F(GoogleCmpPopupTest, FormAnswerDecidesTheConsent) {
  struct Case {
    const char* tcString;
    const char* decision;
    std::vector<std::string> events;
  };
  const Case cases[] = {
      {kTenPurposes, "Accepted", {"GDPR_View", "GDPR_Consent"}},
      {kNoPurpose, "Denied", {"GDPR_View"}},
      {"not a consent string", "Denied", {"GDPR_View"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tcString);
    engine::PlayerLoop run;
    // Each case needs its own consent manager, because one manager shows a single form and
    // completes later requests at once.
    auto fresh = std::make_shared<GoogleCMP::GoogleCmpManager>(std::make_shared<GoogleCMP::AndroidGoogleCMP>());
    auto popup = std::make_shared<GoogleCmpPopup>(config_, analytics_, regulations_, fresh, loggers_);
    analytics_->events.clear();
    regulations_->decisions.clear();
    plugin_->outcome().tcString = c.tcString;

    auto shown = popup->Show("App_Start");
    EXPECT_FALSE(shown.IsCompleted()) << "the form answers on a later frame";
    run.StepFrames(2, 1.0 / 60.0);
    ASSERT_TRUE(shown.IsCompletedSuccessfully());
    EXPECT_EQ(regulations_->decisions, std::vector<std::string>{c.decision});
    EXPECT_EQ(analytics_->Names(), c.events);
    EXPECT_EQ(analytics_->events[0].payload.at("type"), "google_cmp_popup");
    // Only the accepted case sends a second event, and that event carries the consent string
    // exactly as the plugin gave it.
    if (c.events.size() == 2) EXPECT_EQ(analytics_->events[1].payload.at("tcstring"), c.tcString);
  }
  EXPECT_TRUE(log_.Contains("[KVRSDK][GoogleCMP] Exception during TCString parsing"));
}

TEST_F(GoogleCmpPopupTest, CountedAndShownOnlyWhileRequiredAndValid) {
  struct Case {
    bool required;
    bool valid;
    std::int32_t counter;
    std::size_t forms;
  };
  // Counting and showing are separate decisions. When consent isn't required, the start isn't even
  // counted (0, 0). When it is required but the integration is invalid, the start counts and no
  // form appears (1, 0).
  const Case cases[] = {{true, true, 1, 1}, {false, true, 0, 0}, {true, false, 1, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "required " << c.required << ", valid " << c.valid);
    // Resets the saved counters, so each case is at its first start, which the configuration
    // allows.
    EXPECT_FALSE(counters_->Save(PopupsData{}).IsError());
    plugin_->outcome().consentRequired = c.required;
    plugin_->outcome().integrationValid = c.valid;
    plugin_->outcome().tcString = kTenPurposes;
    EXPECT_EQ(CountedStart(), c.forms);
    EXPECT_EQ(Counter(), c.counter);
  }
}

TEST_F(GoogleCmpPopupTest, FormWaitsForTheConsentInfoUpdate) {
  // Holds back the consent info update. The request stays pending for three frames without showing
  // a form, and goes on once the update finishes.
  plugin_->outcome().updateFinished = false;
  plugin_->outcome().tcString = kTenPurposes;
  auto shown = cmp_->ShowPopup();
  loop_.StepFrames(3, 1.0 / 60.0);
  EXPECT_EQ(FormsShown(), 0u);
  plugin_->FinishConsentInfoUpdate();
  loop_.StepFrames(3, 1.0 / 60.0);
  ASSERT_TRUE(shown.IsCompletedSuccessfully());
  EXPECT_EQ(cmp_->TransparencyConsentString(), kTenPurposes);
  EXPECT_EQ(cmp_->PurposesConsentsCount(), 10);

  // Completes immediately, without a frame step, and the form count stays at 1.
  auto again = cmp_->ShowPopup();
  EXPECT_TRUE(again.IsCompletedSuccessfully()) << "one form per run";
  EXPECT_EQ(FormsShown(), 1u);
}

TEST_F(GoogleCmpPopupTest, SilentPluginDoesNotHoldTheWalk) {
  // With no consent string the form never answers. The manager gets a limit of 1.0, and 40 frames
  // of 1/30 s make about 1.33 s, so the walk ends without any decision being recorded.
  plugin_->outcome().tcString.reset();
  auto manager = std::make_shared<PopupManager>(counters_, config_, loggers_, 1.0);
  manager->RegisterPopup(popup_);
  manager->IncrementAppStartCount();
  auto walk = manager->ShowPopups("App_Start");
  loop_.StepFrames(40, 1.0 / 30.0);
  EXPECT_TRUE(walk.IsCompletedSuccessfully());
  EXPECT_TRUE(regulations_->decisions.empty());
}

TEST_F(GoogleCmpPopupTest, ShownAtTheFirstAndThirdCountedStart) {
  plugin_->outcome().tcString = kTenPurposes;
  std::vector<std::size_t> forms;
  // The counter grows by one per run. Runs 1 and 3 match app_starts, runs 2 and 4 don't, which
  // gives 1, 0, 1, 0.
  for (int run = 1; run <= 4; ++run) forms.push_back(CountedStart());
  EXPECT_EQ(forms, (std::vector<std::size_t>{1, 0, 1, 0}));
}

}  // namespace
}  // namespace Calmorren::Popups::GoogleCmp

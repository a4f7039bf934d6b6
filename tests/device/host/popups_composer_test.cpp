/*
 * Runs the whole popup flow of the host game on desktop classes: the composer gets its trigger
 * conditions from a config provider, counts application starts, and walks through the popups that
 * are due. The steps are asynchronous and finish on later frames, so a test starts the walk, steps
 * the loop, and only then looks at results. These are read from the surroundings: consent
 * decisions, permission and review requests, analytics events and files. One test covers a first
 * start with its own conditions, the other five starts with the shipped configuration.
 */
#include "device/host/popups_composer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "device/consent/android_google_cmp.h"
#include "device/consent/google_cmp_manager.h"
#include "device/localization/i2loc_service.h"
#include "device/nativepopup/android_native_popup.h"
#include "device/popups/popup_fixture.h"
#include "device/push/push_fixture.h"
#include "engine/android/java_class_registry.h"
#include "foundation/resource_text.h"
#include "platform/consent/desktop_google_cmp_plugin.h"
#include "platform/review/desktop_native_review.h"

namespace Calmorren::Host::Popups {
namespace {

// Serves the "popups" record and nothing else.
class OneRecordProvider final : public RemoteConfig::IRemoteConfigProvider {
 public:
  explicit OneRecordProvider(Calmorren::Popups::PopupTriggerConfig popups)
      : popups_(std::make_shared<Calmorren::Popups::PopupTriggerConfig>(std::move(popups))) {}
  // Already complete, so code that waits for the fetched config goes on without a fetch.
  engine::Task<> FetchedConfigAppliedTask() override { return engine::Task<>::CompletedTask(); }
  void Initialize() override {}
  // Records are looked up by type, so a request for another kind of record gets null and the
  // asking code has to cope with that.
  RemoteConfig::ConfigRecord GetRecord(const RemoteConfig::ConfigType& type) override {
    return type == RemoteConfig::ConfigType::Of<Calmorren::Popups::PopupTriggerConfig>() ? popups_ : nullptr;
  }
  RemoteConfig::ConfigRecord GetBuiltInRecord(const RemoteConfig::ConfigType&) override { return nullptr; }
  void HandleFetchedConfig(const std::optional<std::string>&) override {}
  // The empty subscription means that the callback is not kept and will not be called.
  [[nodiscard]] engine::Subscription SubscribeConfigFetched(std::function<void()>) override { return {}; }
  void ApplyFetchedConfig() override {}
  ConfigUpdatedEvent& ConfigUpdated() override { return updated_; }
  ConfigUpdatedForTypeEvent& ConfigUpdatedForType() override { return updatedForType_; }
  void RegisterAnalyticsEventListener(std::shared_ptr<RemoteConfig::IRemoteConfigAnalyticsEventListener>) override {}

 private:
  // The events below are handed out by reference, so they have to be members that live as long as
  // the provider.
  RemoteConfig::ConfigRecord popups_;
  ConfigUpdatedEvent updated_;
  ConfigUpdatedForTypeEvent updatedForType_;
};

// Writes down the consent decisions in the order they arrive, which lets a test see both the
// answer and how often it was given.
class Regulations final : public GoogleCMP::IGdprConsentRecorder {
 public:
  void AcceptGdprConsent() override { decisions.emplace_back("Accepted"); }
  void DenyGdprConsent() override { decisions.emplace_back("Denied"); }
  std::vector<std::string> decisions;
};

class PopupsComposerTest : public PushNotifications::testing::PushFixture {};

// The intro's walk at the first start: consent, then the permission
// request, every step answered by its desktop stand-in on a later frame.
TEST_F(PopupsComposerTest, FirstStartWalksConsentThenPermission) {
  // The outcome stands for a player who is asked and accepts everything, so the recorder is
  // expected to hold a single "Accepted".
  auto cmpPlugin = std::make_shared<platform::DesktopGoogleCmpPlugin>(platform::DesktopGoogleCmpPlugin::Outcome{
      true, true, true, platform::DesktopGoogleCmpPlugin::kAcceptAllTcString});
  // The Java classes are registered for the length of the scope. They are declared before the
  // composer and therefore outlive it, so calls made through the Android wrappers still find them.
  engine::android::ScopedJavaClass scopedCmp(cmpPlugin);
  engine::android::ScopedJavaClass scopedReview(std::make_shared<platform::DesktopNativeReview>(false));
  auto regulations = std::make_shared<Regulations>();
  NativePopup::NativePopupFactory nativePopups;
  // Three popups are due at application start 1, while the rating waits for start 5 and so must
  // not appear. The retry popup is due as well, but the expected events hold nothing for it after
  // the permission is granted.
  auto provider = std::make_shared<OneRecordProvider>(Calmorren::Popups::testing::ConfigFrom(R"({
      "order": ["Google_CMP", "Allow_Notifications", "PushNotifications_Retry_OptIn", "Rate_Us"],
      "triggers": {
        "Google_CMP": {"conditions": [{"app_starts": [1], "game_starts": [0]}]},
        "Allow_Notifications": {"conditions": [{"app_starts": [1], "game_starts": [0]}]},
        "PushNotifications_Retry_OptIn": {"conditions": [{"app_starts": [1], "game_starts": [0]}]},
        "Rate_Us": {"conditions": [{"app_starts": [5], "game_starts": [0]}]}}})"));
  PopupsComposer composer(
      provider, loggers_, analytics_, regulations, [] { return std::string("en"); }, nativePopups.Create(),
      std::make_shared<I2Loc::I2LocService>(std::make_shared<platform::localization::LocalizationManager>(nullptr)),
      std::make_shared<GoogleCMP::GoogleCmpManager>(std::make_shared<GoogleCMP::AndroidGoogleCMP>()), push_);
  Start();
  // Counted before the walk, because the conditions name start 1 and the count would still be 0
  // without this call.
  composer.PopupManager()->IncrementAppStartCount();
  // Returns a task that is not finished yet. The answers come on later frames, so the frames have
  // to be stepped before the task is checked.
  auto walk = composer.PopupManager()->ShowPopups("App_Start");
  Frames(10);
  ASSERT_TRUE(walk.IsCompletedSuccessfully());
  EXPECT_TRUE(
      log_.Contains("Registered popups: Google_CMP, Allow_Notifications, PushNotifications_Retry_OptIn, Rate_Us"));
  EXPECT_EQ(regulations->decisions, std::vector<std::string>{"Accepted"});
  EXPECT_EQ(system_->requests(), 1);
  EXPECT_EQ(push_->Status(), PushNotifications::PermissionStatus::Authorized);
  EXPECT_EQ(analytics_->Names(),
            (std::vector<std::string>{"GDPR_View", "GDPR_Consent", "PushNotification_Permission_Authorized"}));
  // The start count is written to disk, which lets the next run of the game go on counting.
  const auto counters = data_.path() / "Popups" / "AppStartCounters.json";
  EXPECT_TRUE(std::filesystem::exists(counters));
}

// The game as shipped: the built-in document's popups over five starts
// of a player who is to be asked for consent.
TEST_F(PopupsComposerTest, TheBuiltInDocumentAsksForConsentFirstAndForARatingLater) {
  const auto document = nlohmann::json::parse(Data::LoadResourceText("RemoteConfig").value());
  // Has to hold before the record is read further down, because indexing a constant JSON object
  // with a missing key is undefined.
  ASSERT_TRUE(document.contains("popups"));
  EXPECT_EQ(document.value("should_show_push_preemptive_popup", false), true);
  auto cmpPlugin = std::make_shared<platform::DesktopGoogleCmpPlugin>(platform::DesktopGoogleCmpPlugin::Outcome{
      true, true, true, platform::DesktopGoogleCmpPlugin::kAcceptAllTcString});
  engine::android::ScopedJavaClass scopedCmp(cmpPlugin);
  auto review = std::make_shared<platform::DesktopNativeReview>(false);
  engine::android::ScopedJavaClass scopedReview(review);
  NativePopup::NativePopupFactory nativePopups;
  auto provider =
      std::make_shared<OneRecordProvider>(Calmorren::Popups::testing::ConfigFrom(document["popups"].dump()));
  // The fixture, the provider and the desktop classes are shared by the five starts, while the
  // loop and the composer are made anew in each pass. What carries over between starts is
  // therefore the state outside the composer, such as the saved start count.
  Start();
  std::vector<std::vector<std::string>> shown;
  for (int start = 1; start <= 5; ++start) {
    SCOPED_TRACE(start);
    engine::PlayerLoop process;  // each start is a run of its own
    PopupsComposer composer(
        provider, loggers_, analytics_, std::make_shared<Regulations>(), [] { return std::string("en"); },
        nativePopups.Create(),
        std::make_shared<I2Loc::I2LocService>(std::make_shared<platform::localization::LocalizationManager>(nullptr)),
        std::make_shared<GoogleCMP::GoogleCmpManager>(std::make_shared<GoogleCMP::AndroidGoogleCMP>()), push_);
    // Events and request counts are cumulative over the starts, so the events are cleared and the
    // counts noted here, and the comparisons after the walk see this start alone.
    analytics_->events.clear();
    const int permissions = system_->requests();
    const int reviews = review->requests();
    composer.PopupManager()->IncrementAppStartCount();
    auto walk = composer.PopupManager()->ShowPopups("App_Start");
    // Steps the loop made for this start, not the fixture's.
    process.StepFrames(10, 1.0 / 60.0);
    ASSERT_TRUE(walk.IsCompletedSuccessfully());
    // The names are added in a fixed order, consent, notifications, rating. The result tells which
    // popups appeared in a start, not the order in which they were shown.
    std::vector<std::string> popups;
    const auto names = analytics_->Names();
    if (std::ranges::find(names, "GDPR_View") != names.end()) popups.emplace_back("consent");
    if (system_->requests() > permissions) popups.emplace_back("notifications");
    if (review->requests() > reviews) popups.emplace_back("rate-us");
    shown.push_back(popups);
  }
  // One inner list per start: consent at the first, consent and notifications at the second, the
  // rating at the fourth, and nothing at the third and fifth.
  EXPECT_EQ(shown,
            (std::vector<std::vector<std::string>>{{"consent"}, {"consent", "notifications"}, {}, {"rate-us"}, {}}));
}

}  // namespace
}  // namespace Calmorren::Host::Popups

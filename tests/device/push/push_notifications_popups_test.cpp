/*
 * Runs the two notification popups through a real popup manager on top of the push fixture. The
 * first popup leads to the system's permission request, and the second offers the settings screen
 * to a user who has refused. A test sets the permission state, starts a walk, answers the native
 * alert if one is open, and steps frames until the walk completes. The permission status alone
 * decides which popup appears, since both have the same app start condition.
 */
#include "device/push/push_notifications_popups.h"

#include <gtest/gtest.h>

#include "device/localization/i2loc_service.h"
#include "device/localization/localization_helper.h"
#include "device/nativepopup/android_native_popup.h"
#include "device/popups/popup_fixture.h"
#include "device/push/push_fixture.h"
#include "platform/nativepopup/desktop_native_popup.h"

namespace Calmorren::Popups::PushNotifications {
namespace {

using Calmorren::PushNotifications::PermissionStatus;

class PushNotificationsPopupsTest : public Calmorren::PushNotifications::testing::PushFixture {
 protected:
  // Both popups are due at app start 1, with the system request ahead of the retry. The push
  // facade is started here too, so a test body changes the permission state after start-up.
  PushNotificationsPopupsTest() {
    EXPECT_FALSE(config_
                     ->Save(testing::ConfigFrom(R"({"order": ["Allow_Notifications", "PushNotifications_Retry_OptIn"],
      "triggers": {
        "Allow_Notifications": {"conditions": [{"app_starts": [1], "game_starts": [0]}]},
        "PushNotifications_Retry_OptIn": {"conditions": [{"app_starts": [1], "game_starts": [0]}]}}})"))
                     .IsError());
    Start();
  }
  // One app start's popup walk over fresh counters.
  engine::Task<> Walk() {
    // New counters put each walk at app start 1 again, so one test can walk several times and
    // match the same conditions. The member keeps the manager alive after this method returns its
    // unfinished task.
    manager_ =
        std::make_shared<PopupManager>(std::make_shared<Data::InMemoryDataSource<PopupsData>>(), config_, loggers_);
    manager_->RegisterPopup(std::make_shared<PushNotificationsPopup>(config_, popupConfig_, push_, loggers_));
    manager_->RegisterPopup(std::make_shared<PushNotificationsRetryPopup>(
        config_, push_, std::make_shared<LocalizationHelper>(localization_, [] { return std::string("en"); }),
        nativePopups_.Create(), loggers_));
    manager_->IncrementAppStartCount();
    return manager_->ShowPopups("App_Start");
  }
  // A status the user already gave in an earlier run.
  void Decided(std::int32_t systemState) {
    system_->SetSystemState(systemState);
    auto data = proxy_->GetPushNotificationsData();
    // Without this flag the status stays NotDetermined whatever the system reports, so setting the
    // system state alone would not count as a decision.
    data._permissionWasRequested = true;
    proxy_->SetPushNotificationsData(data);
  }

  std::shared_ptr<Data::InMemoryDataSource<PopupTriggerConfig>> config_ =
      std::make_shared<Data::InMemoryDataSource<PopupTriggerConfig>>();
  std::shared_ptr<Data::InMemoryDataSource<PushNotificationsPopupConfig>> popupConfig_ =
      std::make_shared<Data::InMemoryDataSource<PushNotificationsPopupConfig>>(PushNotificationsPopupConfig{true});
  std::shared_ptr<platform::localization::LocalizationManager> package_ =
      std::make_shared<platform::localization::LocalizationManager>(nullptr);
  std::shared_ptr<I2Loc::I2LocService> localization_ = std::make_shared<I2Loc::I2LocService>(package_);
  std::shared_ptr<platform::DesktopNativePopup> alerts_ = std::make_shared<platform::DesktopNativePopup>(std::nullopt);
  engine::android::ScopedJavaClass scopedAlerts_{alerts_};
  NativePopup::NativePopupFactory nativePopups_;
  std::shared_ptr<PopupManager> manager_;
};

TEST_F(PushNotificationsPopupsTest, UndecidedAsksTheSystem) {
  auto walk = Walk();
  // Leaves time for the system's answer and for the walk to go on to the second popup, which must
  // see the new status.
  Frames(6);
  EXPECT_TRUE(walk.IsCompletedSuccessfully());
  EXPECT_EQ(system_->requests(), 1) << "the explainer step answers yes";
  EXPECT_TRUE(alerts_->shown().empty()) << "the retry popup no longer matches once authorized";
  EXPECT_EQ(push_->Status(), PermissionStatus::Authorized);
}

TEST_F(PushNotificationsPopupsTest, DeniedOffersTheSettingsWithTheEnglishDefaults) {
  Decided(2);
  struct Case {
    bool yes;
    int opened;
  };
  for (const Case c : {Case{true, 1}, Case{false, 0}}) {
    SCOPED_TRACE(c.yes ? "Settings" : "Cancel");
    // The counter of opened settings screens runs on through both cases, so each case compares
    // with its own starting value: yes adds 1, no adds 0.
    const int before = settings_->opened();
    auto walk = Walk();
    // No frame has been stepped yet: with a denied status the first popup is passed over and the
    // alert opens within the call to Walk.
    ASSERT_EQ(alerts_->open().size(), 1u);
    // This refers to an entry in the list of open alerts, and answering takes the alert off that
    // list, so the texts are checked before Answer is called.
    const auto& alert = alerts_->open().back();
    EXPECT_EQ(alert.title, "Notifications not Available");
    EXPECT_EQ(alert.message, "You have previously denied Notifications. Please go to settings to enable.");
    EXPECT_EQ(alert.yes, "Settings");
    EXPECT_EQ(alert.no, "Cancel");
    alerts_->Answer(c.yes);
    Frames(2);
    EXPECT_TRUE(walk.IsCompletedSuccessfully());
    EXPECT_EQ(settings_->opened() - before, c.opened);
    EXPECT_EQ(push_->Status(), PermissionStatus::Denied);
  }
  EXPECT_EQ(system_->requests(), 0);
}

TEST_F(PushNotificationsPopupsTest, TranslatedRetryTextsAreUsed) {
  // The sheet translates the yes label alone, so the no label shows that a missing term falls back
  // to its English default.
  ASSERT_TRUE(package_->LoadSheet(R"({"languages": [{"name": "German", "code": "de"}],
      "terms": {"Native/PushRetryOptIn_yes": {"de": "Einstellungen"}}})"));
  // State 5 leads to the retry popup just as state 2 does in the test above.
  Decided(5);
  auto walk = Walk();
  ASSERT_EQ(alerts_->open().size(), 1u);
  EXPECT_EQ(alerts_->open().back().yes, "Einstellungen");
  EXPECT_EQ(alerts_->open().back().no, "Cancel");
  alerts_->Answer(false);
  Frames(2);
  EXPECT_TRUE(walk.IsCompletedSuccessfully());
}

TEST_F(PushNotificationsPopupsTest, AuthorizedShowsNeither) {
  Decided(1);
  auto walk = Walk();
  Frames(2);
  EXPECT_TRUE(walk.IsCompletedSuccessfully());
  EXPECT_EQ(system_->requests(), 0);
  // The list of shown alerts also keeps those already answered, so an empty list means that no
  // alert appeared at any time.
  EXPECT_TRUE(alerts_->shown().empty());
}

}  // namespace
}  // namespace Calmorren::Popups::PushNotifications

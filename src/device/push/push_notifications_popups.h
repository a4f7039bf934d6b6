/*
 * Declares two popups around the notification permission, one that asks for it and one that points
 * to the settings after a refusal, with the configuration and texts they use. Each gets its
 * trigger configuration through the Popup base and the permission through IPushNotifications, so
 * neither touches the platform itself. Show works with the members after it resumes, so a popup
 * has to live until its task ends.
 */
#pragma once

#include <memory>

#include "device/api/i_localization_helper.h"
#include "device/api/i_native_popup.h"
#include "device/api/i_push_notifications.h"
#include "device/popups/popup.h"
#include "foundation/logger_factory.h"

namespace Calmorren::Popups::PushNotifications {

// Read from the root of the configuration document.
struct PushNotificationsPopupConfig {
  // False is also what Show uses when no record loads, so the system request then comes without an
  // explainer.
  bool _isExplainerPopupEnabled = false;
  // The JSON key differs from the member's name: the member can be renamed freely, but the key has
  // to match the configuration document.
  GLIMO_JSON_RECORD(PushNotificationsPopupConfig,
                    GLIMO_JSON_NAMED(_isExplainerPopupEnabled, "should_show_push_preemptive_popup"))
};

struct PushNotificationsPopupConfigRegistrar {
  static void RegisterRemoteConfig(RemoteConfig::RemoteConfigRegistry& registry) {
    registry.Register<PushNotificationsPopupConfig>("");
  }
};

// The retry keys and the default texts form pairs in the order title, body, yes, no; a new key
// needs its default beside it.
struct PushNotificationsPopupConstants {
  static constexpr const char* PopupName = "Allow_Notifications";
  static constexpr const char* RetryPopupName = "PushNotifications_Retry_OptIn";
  static constexpr const char* PushRetryOptInTitleKey = "Native/PushRetryOptIn_title";
  static constexpr const char* PushRetryOptInBodyKey = "Native/PushRetryOptIn_body";
  static constexpr const char* PushRetryOptInYesKey = "Native/PushRetryOptIn_yes";
  static constexpr const char* PushRetryOptInNoKey = "Native/PushRetryOptIn_no";
  static constexpr const char* DefaultTitleText = "Notifications not Available";
  static constexpr const char* DefaultBodyText =
      "You have previously denied Notifications. Please go to settings to enable.";
  static constexpr const char* DefaultYesText = "Settings";
  static constexpr const char* DefaultNoText = "Cancel";
};

// Asks the system for the permission while it is undecided.
class PushNotificationsPopup final : public Popup {
 public:
  PushNotificationsPopup(std::shared_ptr<Data::IDataSource<PopupTriggerConfig>> config,
                         std::shared_ptr<Data::IDataSource<PushNotificationsPopupConfig>> popupConfig,
                         std::shared_ptr<Calmorren::PushNotifications::IPushNotifications> push,
                         Logging::ILoggerFactory& loggerFactory);

  [[nodiscard]] std::string Name() const override { return PushNotificationsPopupConstants::PopupName; }
  bool ShouldShow(const TriggerCondition& condition) override;
  // source is taken by value: a coroutine that held a reference could outlive the caller's text.
  engine::Task<> Show(std::string source) override;
  // The explainer step: true goes on to the request.
  virtual engine::Task<bool> ShowExplainerPopup() { return engine::Task<bool>::FromResult(true); }

 protected:
  [[nodiscard]] const Logging::ILogger<>& Logger() const override { return *_logger; }

 private:
  // Loaded anew at each Show, so a changed configuration counts from the next showing.
  std::shared_ptr<Data::IDataSource<PushNotificationsPopupConfig>> _popupConfig;
  std::shared_ptr<Calmorren::PushNotifications::IPushNotifications> _push;
  std::shared_ptr<Logging::ILogger<>> _logger;
};

// Offers the system's notification settings to a user who denied them.
class PushNotificationsRetryPopup final : public Popup {
 public:
  PushNotificationsRetryPopup(std::shared_ptr<Data::IDataSource<PopupTriggerConfig>> config,
                              std::shared_ptr<Calmorren::PushNotifications::IPushNotifications> push,
                              std::shared_ptr<ILocalizationHelper> localization,
                              std::shared_ptr<NativePopup::INativePopup> nativePopup,
                              Logging::ILoggerFactory& loggerFactory);

  [[nodiscard]] std::string Name() const override { return PushNotificationsPopupConstants::RetryPopupName; }
  bool ShouldShow(const TriggerCondition& condition) override;
  engine::Task<> Show(std::string source) override;

 protected:
  // Dereferences _logger, so the factory has to have supplied one in the constructor.
  [[nodiscard]] const Logging::ILogger<>& Logger() const override { return *_logger; }

 private:
  std::shared_ptr<Calmorren::PushNotifications::IPushNotifications> _push;
  std::shared_ptr<ILocalizationHelper> _localization;
  std::shared_ptr<NativePopup::INativePopup> _nativePopup;
  std::shared_ptr<Logging::ILogger<>> _logger;
};

}  // namespace Calmorren::Popups::PushNotifications

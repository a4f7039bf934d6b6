/*
 * Decides when the two notification popups appear and what they lead to. Both ask the shared
 * trigger rules first and then the current permission: an undecided or provisional status suits
 * the first popup, a denied one the retry popup, so one status never admits both. The first leads
 * to the system request, the second to the system settings.
 */
#include "device/push/push_notifications_popups.h"

namespace Calmorren::Popups::PushNotifications {

using Calmorren::PushNotifications::NameOf;
using Calmorren::PushNotifications::PermissionStatus;

PushNotificationsPopup::PushNotificationsPopup(
    std::shared_ptr<Data::IDataSource<PopupTriggerConfig>> config,
    std::shared_ptr<Data::IDataSource<PushNotificationsPopupConfig>> popupConfig,
    std::shared_ptr<Calmorren::PushNotifications::IPushNotifications> push, Logging::ILoggerFactory& loggerFactory)
    : Popup(std::move(config)),
      _popupConfig(std::move(popupConfig)),
      _push(std::move(push)),
      _logger(loggerFactory.GetLogger(Logging::Tags{"KVRSDK", "Popups"})) {}

bool PushNotificationsPopup::ShouldShow(const TriggerCondition& condition) {
  // The base rules go first, so the status is read and logged only when they agree.
  if (!Popup::ShouldShow(condition)) return false;
  const PermissionStatus status = _push->Status();
  Write(Logger().Info(),
        "PermissionStatus: " + std::string(NameOf(status)) + " should be in [NotDetermined, Provisional]");
  return status == PermissionStatus::NotDetermined || status == PermissionStatus::Provisional;
}

engine::Task<> PushNotificationsPopup::Show(std::string /*source*/) {
  // No record: no explainer.
  const bool explainer = _popupConfig->Load().Result.value_or(PushNotificationsPopupConfig{})._isExplainerPopupEnabled;
  // A false answer from the explainer ends the showing before the system request is made.
  if (explainer && !co_await ShowExplainerPopup()) co_return;
  // The result is dropped because a changed status reaches the app through the permission event,
  // which is raised before this await ends.
  co_await _push->AskForPermissionsAsync();
}

PushNotificationsRetryPopup::PushNotificationsRetryPopup(
    std::shared_ptr<Data::IDataSource<PopupTriggerConfig>> config,
    std::shared_ptr<Calmorren::PushNotifications::IPushNotifications> push,
    std::shared_ptr<ILocalizationHelper> localization, std::shared_ptr<NativePopup::INativePopup> nativePopup,
    Logging::ILoggerFactory& loggerFactory)
    : Popup(std::move(config)),
      _push(std::move(push)),
      _localization(std::move(localization)),
      _nativePopup(std::move(nativePopup)),
      _logger(loggerFactory.GetLogger(Logging::Tags{"KVRSDK", "Popups"})) {}

bool PushNotificationsRetryPopup::ShouldShow(const TriggerCondition& condition) {
  if (!Popup::ShouldShow(condition)) return false;
  const PermissionStatus status = _push->Status();
  Write(Logger().Info(), "PermissionStatus: " + std::string(NameOf(status)) + " should be in [Denied]");
  return status == PermissionStatus::Denied;
}

engine::Task<> PushNotificationsRetryPopup::Show(std::string /*source*/) {
  using Texts = PushNotificationsPopupConstants;
  // Pairs each key with its English default, so that the four texts below are asked for in the
  // same way.
  const auto text = [this](const char* key, const char* fallback) {
    return _localization->GetLocalizedString(key, "", false, std::string(fallback));
  };
  const bool yes = co_await _nativePopup->ShowPopup(text(Texts::PushRetryOptInTitleKey, Texts::DefaultTitleText),
                                                    text(Texts::PushRetryOptInBodyKey, Texts::DefaultBodyText),
                                                    text(Texts::PushRetryOptInYesKey, Texts::DefaultYesText),
                                                    text(Texts::PushRetryOptInNoKey, Texts::DefaultNoText));
  // Nothing is read back here: when the user returns from the settings, the focus handler of the
  // permissions notices a new status. A no changes nothing.
  if (yes) _push->OpenNativeNotificationSettings();
}

}  // namespace Calmorren::Popups::PushNotifications

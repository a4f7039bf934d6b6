/*
 * Wires the start-up popups together: it creates the data they share, then the manager, then each
 * popup, and hands the popups to the manager. One trigger configuration source serves the manager
 * and all four popups, and the manager also gets the stored app start counters. The composer
 * itself keeps just the manager and its debugger. The two record types read here are the ones
 * RegisterRemoteConfigs registers.
 */
#include "device/host/popups_composer.h"

#include "backend/api/remote_config_data_source.h"
#include "device/consent/google_cmp_popup.h"
#include "device/localization/localization_helper.h"
#include "device/push/push_notifications_popups.h"
#include "device/rateus/rate_us_popup.h"
#include "foundation/persistent_data_source.h"

namespace Calmorren::Host::Popups {

using namespace Calmorren::Popups;

PopupsComposer::PopupsComposer(std::shared_ptr<RemoteConfig::IRemoteConfigProvider> remoteConfigProvider,
                               Logging::ILoggerFactory& loggerFactory, std::shared_ptr<Analytics::IAnalytics> analytics,
                               std::shared_ptr<GoogleCMP::IGdprConsentRecorder> dataRegulations,
                               std::function<std::string()> deviceLanguageCode,
                               std::shared_ptr<NativePopup::INativePopup> nativePopup,
                               std::shared_ptr<I2Loc::II2LocService> localization,
                               std::shared_ptr<GoogleCMP::IGoogleCmpManager> googleCmpManager,
                               std::shared_ptr<::Calmorren::PushNotifications::IPushNotifications> pushNotifications) {
  // Used by the retry popup alone, the one that also receives the native popup.
  auto localizationHelper =
      std::make_shared<LocalizationHelper>(std::move(localization), std::move(deviceLanguageCode));
  // Backed by Popups/AppStartCounters.json, with an empty PopupsData as the default value.
  auto counters = std::make_shared<Data::PersistentDataSource<PopupsData>>(
      std::filesystem::path("Popups") / "AppStartCounters.json", PopupsData{});
  // Copies the provider because the push popup's own source below still needs it; that later use
  // moves it, so a source added after that point would get a null pointer.
  auto config =
      std::make_shared<RemoteConfig::RemoteConfigDataSource<PopupTriggerConfig>>(remoteConfigProvider, std::nullopt);
  // The qualified name is needed: inside this class plain PopupManager means the accessor method.
  _popupManager = std::make_shared<Calmorren::Popups::PopupManager>(counters, config, loggerFactory);
  // Wraps the same manager object, so the tools act on the live popups and not on a copy.
  _debugger = std::make_shared<Calmorren::Popups::PopupManagerDebugger>(_popupManager);

  // Analytics, the consent recorder and the consent manager are moved into this popup, so they are
  // empty for any code after it.
  _popupManager->RegisterPopup(std::make_shared<GoogleCmp::GoogleCmpPopup>(
      config, std::move(analytics), std::move(dataRegulations), std::move(googleCmpManager), loggerFactory));
  auto pushPopupConfig = std::make_shared<
      RemoteConfig::RemoteConfigDataSource<Calmorren::Popups::PushNotifications::PushNotificationsPopupConfig>>(
      std::move(remoteConfigProvider), std::nullopt);
  // Takes two sources, the shared triggers and its own settings. pushNotifications is passed as a
  // copy, here and to the retry popup, so both work with the same service.
  _popupManager->RegisterPopup(std::make_shared<Calmorren::Popups::PushNotifications::PushNotificationsPopup>(
      config, pushPopupConfig, pushNotifications, loggerFactory));
  _popupManager->RegisterPopup(std::make_shared<Calmorren::Popups::PushNotifications::PushNotificationsRetryPopup>(
      config, pushNotifications, localizationHelper, std::move(nativePopup), loggerFactory));
  // The review plug-in is created here rather than passed in, unlike the other services the popups
  // use.
  _popupManager->RegisterPopup(std::make_shared<RateUs::RateUsPopup>(
      config, std::make_shared<RateUs::AndroidNativeReviewPlugin>(), loggerFactory));
}

// Static, so it can run before a composer exists.
void PopupsComposer::RegisterRemoteConfigs(RemoteConfig::RemoteConfigRegistry& registry) {
  PopupTriggerConfigRegistrar::RegisterRemoteConfig(registry);
  Calmorren::Popups::PushNotifications::PushNotificationsPopupConfigRegistrar::RegisterRemoteConfig(registry);
}

}  // namespace Calmorren::Host::Popups

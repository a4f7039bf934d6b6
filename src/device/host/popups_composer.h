#pragma once

#include <functional>
#include <memory>

#include "analytics/api/i_analytics.h"
#include "backend/api/i_remote_config_provider.h"
#include "device/api/i_google_cmp_manager.h"
#include "device/api/i_i2loc_service.h"
#include "device/api/i_native_popup.h"
#include "device/api/i_push_notifications.h"
#include "device/popups/popup_manager.h"
#include "foundation/logger_factory.h"

namespace Calmorren::Host::Popups {

// Builds the popup manager and registers the start-up popups in their
// order: consent, notification permission, its retry, rate-us. The host
// registers the manager as IPopupManager; the debugger is for the tools.
class PopupsComposer {
 public:
  PopupsComposer(std::shared_ptr<RemoteConfig::IRemoteConfigProvider> remoteConfigProvider,
                 Logging::ILoggerFactory& loggerFactory, std::shared_ptr<Analytics::IAnalytics> analytics,
                 std::shared_ptr<GoogleCMP::IGdprConsentRecorder> dataRegulations,
                 std::function<std::string()> deviceLanguageCode,
                 std::shared_ptr<NativePopup::INativePopup> nativePopup,
                 std::shared_ptr<I2Loc::II2LocService> localization,
                 std::shared_ptr<GoogleCMP::IGoogleCmpManager> googleCmpManager,
                 std::shared_ptr<::Calmorren::PushNotifications::IPushNotifications> pushNotifications);

  [[nodiscard]] std::shared_ptr<Calmorren::Popups::IPopupManager> PopupManager() const { return _popupManager; }
  [[nodiscard]] std::shared_ptr<Calmorren::Popups::IPopupManagerDebugger> PopupManagerDebugger() const {
    return _debugger;
  }

  // The "popups" and root popup records; called when the program loads.
  static void RegisterRemoteConfigs(RemoteConfig::RemoteConfigRegistry& registry);

 private:
  std::shared_ptr<Calmorren::Popups::PopupManager> _popupManager;
  std::shared_ptr<Calmorren::Popups::IPopupManagerDebugger> _debugger;
};

}  // namespace Calmorren::Host::Popups

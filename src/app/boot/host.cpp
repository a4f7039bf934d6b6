#include "app/boot/host.h"

#include <chrono>
#include <stdexcept>

#include <fmt/format.h>

#include "ads/core/ads_composer.h"
#include "analytics/host/analytics_composer.h"
#include "analytics/telemetry/host/telemetry_composer.h"
#include "app/boot/game_analytic_decorators_composer.h"
#include "app/boot/host_composers.h"
#include "backend/attribution/attribution_composer.h"
#include "backend/crashlytics/crashlytics_composer.h"
#include "backend/gameserver/game_server_composer.h"
#include "backend/identity/advertising_id_manager.h"
#include "backend/identity/app_info_composer.h"
#include "backend/remoteconfig/remote_config_composer.h"
#include "backend/sessions/session_composer.h"
#include "device/haptics/haptic_feedback_composer.h"
#include "device/host/popups_composer.h"
#include "device/host/push_notifications_composer.h"
#include "device/localization/i2loc_composer.h"
#include "device/support/zendesk_composer.h"
#include "foundation/lifecycle/app_lifecycle_composer.h"
#include "foundation/lifecycle/utilities_composer.h"

namespace app {

template <class T>
const HostComposerEntry& Host::Entry() const {
  for (const auto& entry : composers_)
    if (entry.type == typeid(T)) return entry;
  throw std::logic_error("The SDK host has no composer " + std::string(typeid(T).name()));
}

template <class T>
T& Host::Find() const {
  return static_cast<T&>(*Entry<T>().composer);
}

template <class Composer, class T>
std::shared_ptr<T> Host::HeldBy(T& service) const {
  return std::shared_ptr<T>(Entry<Composer>().composer, &service);
}

Host::Host(std::vector<HostComposerEntry> composers)
    : composers_(std::move(composers)),
      logger_(Calmorren::Logging::LoggerFactory::Default().GetLogger({"KVRSDK", "Host"})) {
  using namespace Calmorren;
  auto& utilities = Find<Calmorren::Host::Utilities::UtilitiesComposer>();
  auto& lifecycle = Find<AppLifecycle::AppLifecycleComposer>();
  auto& appInfo = Find<AppInfo::AppInfoComposer>();
  auto& popups = *Find<Calmorren::Host::ComposerOf<Calmorren::Host::Popups::PopupsComposer>>();
  auto& sessions = Find<Sessions::SessionComposer>();
  HapticFeedback = Find<Calmorren::Host::HapticFeedback::HapticFeedbackComposer>().HapticFeedback();
  LoggerFactory = HeldBy<Calmorren::Host::Utilities::UtilitiesComposer>(utilities.LoggerFactory());
  FileDownloader = utilities.FileDownloader();
  DateTimeProvider = utilities.DateTimeProvider();
  AdManager = Find<ads::AdsComposer>().AdManager();
  LifecycleEvents = HeldBy<AppLifecycle::AppLifecycleComposer>(lifecycle.LifecycleEvents());
  TickableService = HeldBy<AppLifecycle::AppLifecycleComposer>(lifecycle.TickableService());
  RemoteConfigProvider = Find<RemoteConfig::RemoteConfigComposer>().RemoteConfigProvider;
  GoogleCmpManager = Find<Calmorren::Host::GoogleCmpComposer>().GoogleCmpManager;
  Analytics = Find<Analytics::AnalyticsComposer>().Analytics();
  AppInfoProvider = appInfo.AppInfoProvider;
  DeviceInfoProvider = appInfo.DeviceInfoProvider;
  DataRegulationsInfoProvider = appInfo.DataRegulationsInfoProvider;
  StartupTimeProvider = appInfo.StartupTimeProvider;
  PopupManager = popups.PopupManager();
  PopupManagerDebugger = popups.PopupManagerDebugger();
  NativePopup = Find<Calmorren::Host::NativePopupComposer>().NativePopup;
  SessionService = sessions.SessionService();
  SessionInfoProvider = sessions.SessionInfoProvider();
  MetaDataAnalyticsSource = Find<GameAnalyticDecoratorsComposer>().MetaDataAnalyticsSource;
  I2LocService = (*Find<Calmorren::Host::ComposerOf<Calmorren::Host::I2Loc::I2LocComposer>>()).I2LocService();
  ZendeskManager = Find<Zendesk::ZendeskComposer>().ZendeskManager();
  Crashlytics = Find<Crashlytics::CrashlyticsComposer>().Crashlytics();
  AdvertisingIdManager = Find<AdvertisingId::AdvertisingIdComposer>().AdvertisingIdManager;
  AttributionManager = Find<Attribution::AttributionComposer>().AttributionManager();
  GameServer = Find<GameServer::GameServerComposer>().GameServer();
  Telemetry = Find<Telemetry::TelemetryComposer>().Telemetry();
  PushNotifications =
      (*Find<Calmorren::Host::ComposerOf<Calmorren::Host::PushNotifications::PushNotificationsComposer>>())
          .PushNotifications();
}

void InitializeComposers(const std::vector<HostComposerEntry>& composers, const Calmorren::Logging::ILogger<>& logger) {
  for (const auto& entry : composers) {
    if (!Calmorren::Logging::IsEnabled(logger.Warning())) {
      entry.composer->Initialize();
      continue;
    }
    const auto start = std::chrono::steady_clock::now();
    entry.composer->Initialize();
    const double elapsed = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    const std::string line = fmt::format("Initialized composer {0} in {1:.0f} ms.", entry.name, elapsed);
    if (elapsed > Host::kSlowComposerMs)
      logger.Warning()->Log(line);
    else if (auto* info = logger.Info())
      info->Log(line);
  }
}

void Host::Initialize() { InitializeComposers(composers_, *logger_); }

}  // namespace app

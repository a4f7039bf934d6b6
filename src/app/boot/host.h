#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ads/api/i_ad_manager.h"
#include "analytics/api/i_analytics.h"
#include "analytics/api/i_meta_data_analytics.h"
#include "analytics/api/i_telemetry.h"
#include "backend/api/i_advertising_id_manager.h"
#include "backend/api/i_app_info_provider.h"
#include "backend/api/i_attribution_manager.h"
#include "backend/api/i_crashlytics.h"
#include "backend/api/i_data_regulations_info_provider.h"
#include "backend/api/i_device_info_provider.h"
#include "backend/api/i_game_server.h"
#include "backend/api/i_remote_config_provider.h"
#include "backend/api/i_session_info_provider.h"
#include "device/api/i_google_cmp_manager.h"
#include "device/api/i_i2loc_service.h"
#include "device/api/i_native_popup.h"
#include "device/api/i_popup_manager.h"
#include "device/api/i_push_notifications.h"
#include "device/api/i_zendesk_manager.h"
#include "device/haptics/i_haptic_feedback.h"
#include "foundation/downloader/i_file_downloader.h"
#include "foundation/lifecycle/host_composer.h"
#include "foundation/lifecycle/lifecycle_events.h"
#include "foundation/lifecycle/system_date_time_provider.h"
#include "foundation/lifecycle/tickable_service.h"
#include "foundation/logger.h"
#include "foundation/logger_factory.h"
#include "shop/api/i_purchasing_manager.h"
#include "shop/api/i_rewards_manager.h"
#include "shop/purchasing/shop_item_texture_providers.h"

namespace app {

// One composer of the host, under the name its timing line gives.
struct HostComposerEntry {
  std::string name;
  std::shared_ptr<Calmorren::Host::Builder::IHostComposer> composer;
};

// The SDK services the composers made, each named once. Services whose
// package does not exist yet are absent: live-ops.
struct HostServices {
  std::shared_ptr<Calmorren::HapticFeedback::IHapticFeedback> HapticFeedback;
  std::shared_ptr<Calmorren::Logging::ILoggerFactory> LoggerFactory;
  std::shared_ptr<Calmorren::FileDownloader::IFileDownloader> FileDownloader;
  std::shared_ptr<Calmorren::DateTimeProvider::IDateTimeProvider> DateTimeProvider;
  std::shared_ptr<ads::IAdManager> AdManager;
  std::shared_ptr<Calmorren::AppLifecycle::ILifecycleEvents> LifecycleEvents;
  std::shared_ptr<Calmorren::Tickable::ITickableService> TickableService;
  std::shared_ptr<Calmorren::RemoteConfig::IRemoteConfigProvider> RemoteConfigProvider;
  std::shared_ptr<Calmorren::GoogleCMP::IGoogleCmpManager> GoogleCmpManager;
  std::shared_ptr<Calmorren::Analytics::IAnalytics> Analytics;
  std::shared_ptr<Calmorren::AppInfo::IAppInfoProvider> AppInfoProvider;
  std::shared_ptr<Calmorren::AppInfo::IDeviceInfoProvider> DeviceInfoProvider;
  std::shared_ptr<Calmorren::AppInfo::IDataRegulationsInfoProvider> DataRegulationsInfoProvider;
  std::shared_ptr<Calmorren::AppInfo::IStartupTimeProvider> StartupTimeProvider;
  std::shared_ptr<Calmorren::Popups::IPopupManager> PopupManager;
  std::shared_ptr<Calmorren::Popups::IPopupManagerDebugger> PopupManagerDebugger;
  std::shared_ptr<Calmorren::NativePopup::INativePopup> NativePopup;
  std::shared_ptr<Calmorren::Sessions::ISessionService> SessionService;
  std::shared_ptr<Calmorren::Sessions::ISessionInfoProvider> SessionInfoProvider;
  std::shared_ptr<analytics::IMetaDataAnalytics> MetaDataAnalyticsSource;
  std::shared_ptr<Calmorren::I2Loc::II2LocService> I2LocService;
  std::shared_ptr<Calmorren::Zendesk::IZendeskManager> ZendeskManager;
  std::shared_ptr<Calmorren::Crashlytics::ICrashlytics> Crashlytics;
  std::shared_ptr<Calmorren::AdvertisingId::IAdvertisingIdManager> AdvertisingIdManager;
  std::shared_ptr<Calmorren::PushNotifications::IPushNotifications> PushNotifications;
  std::shared_ptr<Calmorren::Attribution::IAttributionManager> AttributionManager;
  std::shared_ptr<Calmorren::GameServer::IGameServer> GameServer;
  std::shared_ptr<Calmorren::Telemetry::ITelemetry> Telemetry;
  std::shared_ptr<shop::IRewardsManager> RewardsManager;
  std::shared_ptr<Calmorren::Host::Purchasing::IPurchasingManager> PurchasingManager;
  std::shared_ptr<Calmorren::Purchasing::IShopItemTextureProvider> ShopItemTextureProvider;
};

// The composers the builder created in order, their initialisation and the
// services they made.
class Host final : public Calmorren::Host::Builder::IHost {
 public:
  // Composers slower than this get a warning line.
  static constexpr double kSlowComposerMs = 100.0;

  Host(std::vector<HostComposerEntry> composers, HostServices services);

  // Initialises every composer in creation order, timing each one when the
  // host's warnings are on. A composer that throws stops the others.
  void Initialize() override;

  [[nodiscard]] const std::vector<HostComposerEntry>& Composers() const { return composers_; }
  [[nodiscard]] const HostServices& Services() const { return services_; }

 private:
  std::vector<HostComposerEntry> composers_;
  HostServices services_;
  std::shared_ptr<Calmorren::Logging::ILogger<>> logger_;
};

// Initialises each composer in order. With the logger's warnings on, each
// one is timed: a line per composer, a warning for one slower than
// Host::kSlowComposerMs. A composer that throws stops the rest.
void InitializeComposers(const std::vector<HostComposerEntry>& composers, const Calmorren::Logging::ILogger<>& logger);

}  // namespace app

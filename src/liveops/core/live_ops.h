#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "foundation/http/i_http_connection.h"
#include "foundation/logger_factory.h"
#include "liveops/api/events/i_events_module.h"
#include "liveops/api/events/i_open_chest_module.h"
#include "liveops/api/i_server_access_monitor.h"
#include "liveops/api/i_shop_module.h"
#include "liveops/api/i_triggers_facade.h"
#include "liveops/core/app_link_invoker.h"
#include "liveops/core/device_unique_identifier.h"
#include "liveops/core/i_creative_instantiate_prefab_factory.h"
#include "liveops/core/init_request_handler.h"
#include "liveops/core/installer.h"
#include "liveops/core/live_ops_config.h"
#include "liveops/core/live_ops_localization_proxy_process_delegate.h"
#include "liveops/core/live_ops_process_delegate.h"
#include "liveops/core/live_ops_user.h"
#include "liveops/core/platform_blocker_request_handler.h"
#include "liveops/core/purchasing_communication_module.h"
#include "liveops/core/service_locator.h"
#include "liveops/core/trigger_request_handler.h"

namespace Calmorren::LiveOps {

// What the host tells the facade: 0 production, 1 staging, 2 development.
struct HostLiveOpsProxy {
  std::int32_t Environment = 0;
  std::string AppId;
};

// Anything left empty is built: the connection from `config` for the
// proxy's environment (no address: offline, every request fails at once),
// the triggers facade over the campaigns handler.
struct LiveOpsOptions {
  LiveOpsConfig config = LiveOpsConfig::Load();
  std::shared_ptr<Http::IHttpConnection> httpConnection;
  std::shared_ptr<ITriggersFacade> triggersFacade;
  // The host's answers for popups, wrapped with `translate` and registered
  // as ILiveOpsProcessDelegate.
  std::shared_ptr<ILiveOpsProcessDelegate> processDelegate;
  // The localisation package's lookup popups translate their texts with.
  LiveOpsLocalizationProxyProcessDelegate::Translate translate;
  std::shared_ptr<IPlatformProvider> platformProvider = std::make_shared<LiveOpsPlatformProvider>();
  std::shared_ptr<const IDeviceUniqueIdentifier> deviceUniqueIdentifier = std::make_shared<DeviceUniqueIdentifier>();
  // Registered as ICreativeInstantiatePrefabFactory; without one the
  // creatives' installers register their CreativeInstantiatePrefabFactory.
  std::shared_ptr<const ICreativeInstantiatePrefabFactory> instantiatePrefabFactory;
  std::optional<std::chrono::seconds> utcOffset;  // the local zone's at construction when empty
  // The modules (events, open chests, shop, ...), installed in this order.
  std::vector<std::shared_ptr<IInstaller>> installers;
};

// The live-ops client's entry and composition root. Construction builds
// every service eagerly and reads the saved attributes and trigger queue;
// nothing is sent before Init. Lives as long as the host; destroying it
// ends every pending request and wait.
class LiveOps {
 public:
  LiveOps(std::string installId, const HostLiveOpsProxy& liveOpsProxy, LiveOpsOptions options = {});
  ~LiveOps();
  LiveOps(const LiveOps&) = delete;
  LiveOps& operator=(const LiveOps&) = delete;

  // Queues `trigger` (if any) and starts the init request unless one runs;
  // the task completes once an init reply has been distributed (at once
  // when no init could start, on an unsupported platform).
  engine::Task<> Init(const ILiveOpsTrigger* trigger = nullptr);
  engine::Task<> InitWithRawInitResponse(std::string rawInitResponse);
  void SetAttribute(const std::string& key, Json value);
  TriggerRequest Trigger(const std::string& trigger, std::optional<Json> arguments);
  TriggerRequest Trigger(const ILiveOpsTrigger& trigger);

  [[nodiscard]] ServiceLocator& Locator() { return serviceLocator_; }
  [[nodiscard]] LiveOpsUser& User() { return *liveOpsUser_; }
  [[nodiscard]] IRequestHandler& InitRequestHandler() { return *initRequestHandler_; }
  [[nodiscard]] IAppLinkInvoker& AppLinkInvoker() { return *appLinkInvoker_; }
  [[nodiscard]] std::shared_ptr<IServerAccessMonitor> ServerAccessMonitor() const { return serverAccessMonitor_; }
  // The campaigns list, for the modules that add their distributors.
  [[nodiscard]] DistributorList<LiveOpsCampaignsResponse>& CampaignDistributors() { return *campaignDistributors_; }
  [[nodiscard]] DistributorList<InitResponseWithRequest>& InitDistributors() { return *initDistributors_; }
  // The purchasing package's way to the server (built last).
  [[nodiscard]] std::shared_ptr<IPurchasingCommunicationModule> PurchasingCommunicationModule() const {
    return purchasingCommunicationModule_;
  }
  // The installed modules; null (with an error line) when none was installed.
  [[nodiscard]] std::shared_ptr<IShopModule> ShopModule() const { return serviceLocator_.GetService<IShopModule>(); }
  [[nodiscard]] std::shared_ptr<IEventsModule> EventsModule() const {
    return serviceLocator_.GetService<IEventsModule>();
  }
  [[nodiscard]] std::shared_ptr<IOpenChestModule> OpenChestModule() const {
    return serviceLocator_.GetService<IOpenChestModule>();
  }

  // A popup's app link, relayed from the invoker; the facade neither opens
  // nor checks it.
  engine::Event<const std::string&> AppLinkInvoked;

 private:
  Logging::ILoggerFactory& loggerFactory_;
  std::shared_ptr<Logging::ILogger<>> logger_;
  // Kept for the connection's life: it holds a pointer to it.
  std::unique_ptr<Logging::LoggerFactory> connectionLoggers_;
  ServiceLocator serviceLocator_;
  std::shared_ptr<IServerAccessMonitor> serverAccessMonitor_;
  std::shared_ptr<LiveOpsUser> liveOpsUser_;
  std::shared_ptr<IAppLinkInvoker> appLinkInvoker_;
  engine::Subscription appLinkRelay_;
  std::shared_ptr<DistributorList<LiveOpsCampaignsResponse>> campaignDistributors_;
  std::shared_ptr<DistributorList<InitResponseWithRequest>> initDistributors_;
  std::shared_ptr<::Calmorren::LiveOps::InitRequestHandler> originInitRequestHandler_;
  std::shared_ptr<IRequestHandler> initRequestHandler_;
  std::shared_ptr<TriggerRequestHandler> triggerRequestHandler_;
  std::shared_ptr<ITriggersFacade> triggersFacade_;
  std::shared_ptr<IPurchasingCommunicationModule> purchasingCommunicationModule_;
};

}  // namespace Calmorren::LiveOps

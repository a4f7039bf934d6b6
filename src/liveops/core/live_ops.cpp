/*
 * Wires the live-ops services together in the constructor and passes the host's calls on to them.
 * The init and trigger handlers share one monitored connection, one user and one request creator;
 * replies flow through two distributor lists, with init replies feeding the campaign list as well.
 * The composites are given the lists themselves, so entries added later, by installers for
 * instance, still take part. Construction order counts, as later steps use services made by
 * earlier ones.
 */
#include "liveops/core/live_ops.h"

#include <fmt/format.h>

#include "liveops/core/http_client_builder.h"
#include "liveops/core/live_ops_request_creator.h"
#include "liveops/core/live_ops_time.h"
#include "liveops/core/live_ops_triggers.h"
#include "liveops/core/server_access_monitor.h"

namespace Calmorren::LiveOps {

LiveOps::LiveOps(std::string installId, const HostLiveOpsProxy& liveOpsProxy, LiveOpsOptions options)
    : loggerFactory_(Logging::LoggerFactory::Default()),
      logger_(GetLiveOpsLogger(loggerFactory_)),
      connectionLoggers_(std::make_unique<Logging::LoggerFactory>()),
      serviceLocator_(loggerFactory_),
      serverAccessMonitor_(std::make_shared<::Calmorren::LiveOps::ServerAccessMonitor>()) {
  // Not owned: the default factory outlives every facade.
  serviceLocator_.RegisterService(std::shared_ptr<Logging::ILoggerFactory>(std::shared_ptr<void>(), &loggerFactory_));
  serviceLocator_.RegisterService<ILiveOpsProcessDelegate>(std::make_shared<LiveOpsLocalizationProxyProcessDelegate>(
      std::move(options.processDelegate), std::move(options.translate)));
  if (options.instantiatePrefabFactory)
    serviceLocator_.RegisterService<const ICreativeInstantiatePrefabFactory>(options.instantiatePrefabFactory);
  serviceLocator_.RegisterService<IServerAccessMonitor>(serverAccessMonitor_);
  // A connection supplied by the host replaces the built one. The builder gets its own logger
  // factory because it lowers that factory's level to Warning, which on the shared default would
  // silence info lines elsewhere.
  auto connection = options.httpConnection
                        ? options.httpConnection
                        : HttpClientBuilder(static_cast<LiveOpsEnvironment>(liveOpsProxy.Environment), options.config,
                                            *connectionLoggers_)
                              .CreateHttpConnection();
  // Handlers receive the proxy, not the bare connection, so the monitor is in the path of their
  // requests.
  const auto proxy = std::make_shared<ServerAccessMonitorHttpClientProxy>(std::move(connection), serverAccessMonitor_);
  serviceLocator_.RegisterService<Http::IHttpConnection>(proxy);

  liveOpsUser_ = std::make_shared<LiveOpsUser>(loggerFactory_, std::move(installId));
  serviceLocator_.RegisterService(liveOpsUser_);

  appLinkInvoker_ = std::make_shared<::Calmorren::LiveOps::AppLinkInvoker>();
  serviceLocator_.RegisterService<IAppLinkInvoker>(appLinkInvoker_);
  appLinkRelay_ = appLinkInvoker_->AppLinkInvoked().Subscribe([this](const std::string& link) {
    Write(logger_->Info(), "AppLink invoked \"" + link + "\"");
    AppLinkInvoked.Raise(link);
  });

  serviceLocator_.RegisterService<ITime>(std::make_shared<LiveOpsTime>());

  // Fixed for the run, even across a daylight-saving change.
  const std::string utcOffset = UtcOffsetText(options.utcOffset.value_or(CurrentUtcOffset()));
  // platformProvider is copied, not moved, since the platform blocker below needs it too.
  const std::shared_ptr<IRequestBuilder<LiveOpsRequest>> builder = std::make_shared<LiveOpsRequestBuilder>(
      liveOpsUser_, LiveOpsRequestBuilder::Values{liveOpsProxy.AppId, utcOffset,
                                                  std::move(options.deviceUniqueIdentifier), options.platformProvider});
  serviceLocator_.RegisterService(builder);
  const std::shared_ptr<const ILiveOpsRequestCreator<LiveOpsRequest>> creator =
      std::make_shared<const LiveOpsRequestCreator>(builder);
  serviceLocator_.RegisterService(creator);

  campaignDistributors_ = std::make_shared<DistributorList<LiveOpsCampaignsResponse>>();
  serviceLocator_.RegisterService(campaignDistributors_);
  const auto campaignDistributor =
      std::make_shared<CompositeResponseDistributor<LiveOpsCampaignsResponse>>(campaignDistributors_);

  initDistributors_ = std::make_shared<DistributorList<InitResponseWithRequest>>();
  initDistributors_->push_back(std::make_shared<InitResponseDistributor>(liveOpsUser_));
  // Listed after the user's distributor. It forwards to the same campaign composite that trigger
  // replies use, so a distributor added once to the campaign list serves both.
  initDistributors_->push_back(std::make_shared<InitResponseCampaignsDistributor>(campaignDistributor));
  serviceLocator_.RegisterService(initDistributors_);

  originInitRequestHandler_ = std::make_shared<::Calmorren::LiveOps::InitRequestHandler>(
      true, RequestOrder::Interruption, loggerFactory_,
      ::Calmorren::LiveOps::InitRequestHandler::Services{
          liveOpsUser_, proxy,
          std::make_shared<CompositeResponseDistributor<InitResponseWithRequest>>(initDistributors_), creator});
  // The wrapper is what starts and awaits init; the origin is kept beside it for
  // SetRawInitResponse, which is called on it directly.
  initRequestHandler_ = std::make_shared<PlatformBlockerRequestHandler>(originInitRequestHandler_,
                                                                        options.platformProvider, loggerFactory_);
  serviceLocator_.RegisterService<IRequestHandler>(initRequestHandler_);

  triggerRequestHandler_ = std::make_shared<TriggerRequestHandler>(
      true, RequestOrder::Interruption, loggerFactory_,
      TriggerRequestHandler::Services{liveOpsUser_, proxy, campaignDistributor, creator});
  triggerRequestHandler_->AddBlockingRequestToken(initRequestHandler_->Token());
  serviceLocator_.RegisterService(triggerRequestHandler_);

  triggersFacade_ = options.triggersFacade
                        ? options.triggersFacade
                        : std::make_shared<TriggersFacade>(triggerRequestHandler_, liveOpsUser_, loggerFactory_);
  serviceLocator_.RegisterService<ITriggersFacade>(triggersFacade_);

  const auto received = std::make_shared<CampaignCreativesReceivedTriggerDistributor>(triggersFacade_, loggerFactory_);
  // Added before the installers run, so it precedes any distributor a module appends.
  campaignDistributors_->push_back(received);
  serviceLocator_.RegisterService(received);

  // Installers can look up the services registered above; the purchasing module is not among them,
  // being built afterwards.
  for (const auto& installer : options.installers) installer->Install(serviceLocator_);

  // The install id is read back from the user because the installId parameter was moved into it
  // above.
  purchasingCommunicationModule_ = std::make_shared<::Calmorren::LiveOps::PurchasingCommunicationModule>(
      PaymentsEndpoint(liveOpsProxy.AppId, liveOpsUser_->InstallId(), proxy, loggerFactory_), triggersFacade_,
      *initDistributors_);
  serviceLocator_.RegisterService<IPurchasingCommunicationModule>(purchasingCommunicationModule_);
}

// One such cycle runs from the campaign list through the received distributor, triggers facade,
// trigger handler and campaign composite back to the list. Unless the lists are emptied, the
// reference counts never reach zero and the handlers outlive the facade.
LiveOps::~LiveOps() {
  // The lists' entries hold the handlers that hold the lists.
  campaignDistributors_->clear();
  initDistributors_->clear();
}

engine::Task<> LiveOps::Init(const ILiveOpsTrigger* trigger) {
  // Queued before Invoke so that the init request can carry it.
  if (trigger) liveOpsUser_->AddTrigger(*trigger);
  initRequestHandler_->Invoke();
  // Fetched after Invoke, so that it belongs to the run just started or already under way.
  const engine::Task<bool> done = initRequestHandler_->Token()->Task();
  co_await done;
}

engine::Task<> LiveOps::InitWithRawInitResponse(std::string rawInitResponse) {
  // The text stays set, so a later plain Init reads it too; an empty string sends attempts to the
  // server instead.
  originInitRequestHandler_->SetRawInitResponse(std::move(rawInitResponse));
  return Init();
}

void LiveOps::SetAttribute(const std::string& key, Json value) {
  Write(logger_->Info(), fmt::format("Attribute \"{}\" -> {}", key, Serialization::JsonSerializer::Dump(value, false)));
  liveOpsUser_->SetAttribute(key, std::move(value));
}

TriggerRequest LiveOps::Trigger(const std::string& trigger, std::optional<Json> arguments) {
  return triggersFacade_->SendTrigger(trigger, std::move(arguments));
}

TriggerRequest LiveOps::Trigger(const ILiveOpsTrigger& trigger) { return triggersFacade_->SendTrigger(trigger); }

}  // namespace Calmorren::LiveOps

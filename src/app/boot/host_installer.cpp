/*
 * Builds the host, puts it and the services it exposes into the application's container, then
 * initialises it. The services are read from the built host before Initialize runs, so each
 * pointer registered here is the one present right after Build.
 */
#include "app/boot/host_installer.h"

#include "ads/core/ads_registration.h"
#include "app/boot/glimo_host_builder.h"
#include "app/log_wrapper.h"

namespace app {

std::shared_ptr<Host> HostInstaller::Install(engine::di::IContainerBuilder& containerBuilder,
                                             std::optional<std::string> serverUrl) {
  auto host = Calmorren::Game::Builder().WithServer(std::move(serverUrl)).Build();
  RegisterHostServices(containerBuilder, host);
  host->Initialize();
  return host;
}

// The list is explicit: a service added to HostServices cannot be resolved from the container
// until it gets a line here.
void HostInstaller::RegisterHostServices(engine::di::IContainerBuilder& builder, const std::shared_ptr<Host>& host) {
  builder.RegisterInstance(host);
  const HostServices& services = host->Services();
  builder.RegisterInstance(services.Crashlytics);
  builder.RegisterInstance(services.RemoteConfigProvider);
  builder.RegisterInstance(services.AppInfoProvider);
  builder.RegisterInstance(services.AdvertisingIdManager);
  builder.RegisterInstance(services.I2LocService);
  builder.RegisterInstance(services.HapticFeedback);
  ads::RegisterAds(builder, services.AdManager);
  builder.RegisterInstance(services.FileDownloader);
  builder.RegisterInstance(services.PopupManager);
  builder.RegisterInstance(services.DateTimeProvider);
  builder.RegisterInstance(services.TickableService);
  builder.RegisterInstance(services.LoggerFactory);
  // The container makes this one itself, from the logger factory registered just above, and shares
  // a single wrapper with everything that asks for foundation::ILog.
  builder.Register<LogWrapper, engine::di::Ref<Calmorren::Logging::ILoggerFactory>>(engine::di::Lifetime::Singleton)
      .As<foundation::ILog>();
  builder.RegisterInstance(services.Analytics);
  builder.RegisterInstance(services.MetaDataAnalyticsSource);
  builder.RegisterInstance(services.ZendeskManager);
  builder.RegisterInstance(services.DataRegulationsInfoProvider);
  builder.RegisterInstance(services.RewardsManager);
  builder.RegisterInstance(services.PurchasingManager);
}

}  // namespace app

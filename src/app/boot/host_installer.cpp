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

// The purchasing manager joins these once the purchase flow exists.
void HostInstaller::RegisterHostServices(engine::di::IContainerBuilder& builder, const std::shared_ptr<Host>& host) {
  builder.RegisterInstance(host);
  builder.RegisterInstance(host->Crashlytics);
  builder.RegisterInstance(host->RemoteConfigProvider);
  builder.RegisterInstance(host->AppInfoProvider);
  builder.RegisterInstance(host->AdvertisingIdManager);
  builder.RegisterInstance(host->I2LocService);
  builder.RegisterInstance(host->HapticFeedback);
  ads::RegisterAds(builder, host->AdManager);
  builder.RegisterInstance(host->FileDownloader);
  builder.RegisterInstance(host->PopupManager);
  builder.RegisterInstance(host->DateTimeProvider);
  builder.RegisterInstance(host->TickableService);
  builder.RegisterInstance(host->LoggerFactory);
  builder
      .RegisterFactory<LogWrapper>(
          engine::di::Lifetime::Singleton,
          [](engine::di::IObjectResolver& resolver) {
            return std::make_shared<LogWrapper>(*resolver.Resolve<Calmorren::Logging::ILoggerFactory>());
          })
      .As<foundation::ILog>();
  builder.RegisterInstance(host->Analytics);
  builder.RegisterInstance(host->MetaDataAnalyticsSource);
  builder.RegisterInstance(host->ZendeskManager);
  builder.RegisterInstance(host->DataRegulationsInfoProvider);
  builder.RegisterInstance(host->RewardsManager);
}

}  // namespace app

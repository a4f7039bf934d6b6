#include "app/boot/host_installer.h"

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

// The purchasing and rewards managers join these once their package exists.
void HostInstaller::RegisterHostServices(engine::di::IContainerBuilder& builder, const std::shared_ptr<Host>& host) {
  builder.RegisterInstance(host);
  builder.RegisterInstance(host->Crashlytics);
  builder.RegisterInstance(host->RemoteConfigProvider);
  builder.RegisterInstance(host->AppInfoProvider);
  builder.RegisterInstance(host->AdvertisingIdManager);
  builder.RegisterInstance(host->I2LocService);
  builder.RegisterInstance(host->HapticFeedback);
  builder.RegisterInstance(host->AdManager);
  builder.RegisterInstance(host->FileDownloader);
  builder.RegisterInstance(host->PopupManager);
  builder.RegisterInstance(host->DateTimeProvider);
  builder.RegisterInstance(host->TickableService);
  builder.RegisterInstance(host->LoggerFactory);
  builder.Register<LogWrapper, engine::di::Ref<Calmorren::Logging::ILoggerFactory>>(engine::di::Lifetime::Singleton)
      .As<foundation::ILog>();
  builder.RegisterInstance(host->Analytics);
  builder.RegisterInstance(host->MetaDataAnalyticsSource);
  builder.RegisterInstance(host->ZendeskManager);
  builder.RegisterInstance(host->DataRegulationsInfoProvider);
}

}  // namespace app

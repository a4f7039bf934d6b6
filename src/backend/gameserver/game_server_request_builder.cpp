#include "backend/gameserver/game_server_request_builder.h"

#include <fmt/format.h>

#include <vector>

#include "engine/async/awaitables.h"
#include "engine/async/task_combinators.h"

namespace Calmorren::GameServer {
GameServerRequestBuilder::GameServerRequestBuilder(Services services, RequestPlatform platform,
                                                   std::shared_ptr<Logging::ILogger<>> logger)
    : services_(std::move(services)), platform_(std::move(platform)), logger_(std::move(logger)) {}

engine::Task<Data::InstallRequest> GameServerRequestBuilder::CreateInstallRequest() {
  Data::InstallRequest request;
  co_await FillInitRequestData(request);
  const auto& appInfo = *services_.appInfoProvider;
  request.AppId = appInfo.AppId();
  request.InstallId = appInfo.InstallId();
  request.ExternalId = appInfo.ExternalId();
  co_return request;
}

engine::Task<Data::InitRequest> GameServerRequestBuilder::CreateInitRequest() {
  Data::InitRequest request;
  co_await FillInitRequestData(request);
  co_return request;
}

engine::Task<std::string> GameServerRequestBuilder::FetchAppSetId() {
  engine::CancellationTokenSource timerSource;
  const engine::Task<std::string> request = services_.appSetIdProvider->GetAppSetId();
  const engine::Task<> timer =
      engine::Delay(kAppSetIdTimeoutMs / 1000.0, engine::DelayType::Unscaled, timerSource.Token());
  const std::size_t first =
      co_await engine::WhenAny(std::vector<engine::Task<>>{engine::Settled(request), engine::Settled(timer)});
  if (first == 0) {
    timerSource.Cancel();
    co_return request.Result();
  }
  if (auto* warning = logger_->Warning())
    warning->Log(fmt::format("No app-set id within {} ms; the handshake goes on without it", kAppSetIdTimeoutMs));
  co_return std::string();
}

engine::Task<> GameServerRequestBuilder::FillInitRequestData(Data::InitRequest& request) {
  const Services& services = services_;
  const std::string advertisingId = co_await services.advertisingIdManager->FetchAdvertisingId(
      kAdvertisingIdTimeoutMs, /*shouldTriggerChangedEvent=*/false);
  const std::string appSetId = co_await FetchAppSetId();
  std::vector<std::string> installedApps = services.crossPromotionDataProvider->GetInstalledApps();
  Data::AttributionData attribution = services.attributionManager->Attribution();

  const auto& appInfo = *services.appInfoProvider;
  const auto& device = *services.deviceInfoProvider;
  request.UserToken = appInfo.GameServerToken();
  request.AppVersion = appInfo.AppVersion().ToString();
  request.DeviceId = appInfo.Idfv();
  request.DeviceModel = platform_.deviceModel();
  request.OperatingSystem = appInfo.OperatingSystem();
  request.LanguageCode = device.LanguageCode();
  request.AdvertisingId = advertisingId;
  request.SessionId = services.sessionInfoProvider->SessionId();
  request.Screen =
      Data::ScreenInfo{std::to_string(device.ScreenHeight()), std::to_string(device.ScreenWidth()), device.Dpi()};
  request.UtcOffset = FormatTimeSpan(platform_.utcOffset());
  request.Attribution = Data::AttributionProviderInfo{std::move(attribution)};
  request.InstalledApps = std::move(installedApps);
  request.CustomAttributes.emplace();
  request.InstallMode = platform_.installerName();
  request.AppSetId = appSetId;
  request.BuildVariant = appInfo.BuildVariant();
  request.RamCapacity = platform_.systemMemoryMb();
}

}  // namespace Calmorren::GameServer

#include "backend/crashlytics/crashlytics_composer.h"

namespace Calmorren::Crashlytics {

namespace {
std::shared_ptr<ICrashlytics> MakeService(Logging::ILoggerFactory& loggerFactory,
                                          CrashlyticsComposer::Platform platform) {
  return std::make_shared<Crashlytics>(std::vector<std::shared_ptr<ICrashlyticsSink>>{
      std::make_shared<FirebaseCrashlyticsSink>(loggerFactory, std::move(platform.firebase),
                                                std::move(platform.crashlytics)),
      std::make_shared<UnityCrashReportSink>(loggerFactory, std::move(platform.crashReportHandler))});
}
}  // namespace

CrashlyticsComposer::CrashlyticsComposer(Logging::ILoggerFactory& loggerFactory,
                                         std::shared_ptr<AppInfo::IAppInfoProvider> appInfoProvider,
                                         std::shared_ptr<AdvertisingId::IAdvertisingIdManager> advertisingIdManager,
                                         Platform platform)
    : _appInfoProvider(std::move(appInfoProvider)),
      _advertisingIdManager(std::move(advertisingIdManager)),
      crashlytics_(MakeService(loggerFactory, std::move(platform))) {}

void CrashlyticsComposer::Initialize() { SetDefaultMetadata().Forget(); }

engine::Task<> CrashlyticsComposer::SetDefaultMetadata() {
  const auto crashlytics = crashlytics_;
  const auto advertising = _advertisingIdManager;
  crashlytics->SetMetadata("external_id", _appInfoProvider->ExternalId());
  crashlytics->SetMetadata("idfv", _appInfoProvider->Idfv());
  const std::string idfa = co_await advertising->FetchAdvertisingId(kAdvertisingIdTimeoutMs, true);
  crashlytics->SetMetadata("idfa", idfa);
}

}  // namespace Calmorren::Crashlytics

#pragma once

#include <memory>

#include "backend/api/i_advertising_id_manager.h"
#include "backend/api/i_app_info_provider.h"
#include "backend/crashlytics/crashlytics_sinks.h"
#include "foundation/lifecycle/host_composer.h"

namespace Calmorren::Crashlytics {

// Builds the crash metadata service over the SDK and engine sinks; at
// start-up it sets the player's ids, then the advertising id once fetched.
class CrashlyticsComposer final : public Host::Builder::IHostComposer {
 public:
  static constexpr int kAdvertisingIdTimeoutMs = 10000;

  struct Platform {
    std::shared_ptr<Analytics::IFirebaseInitializer> firebase;
    std::shared_ptr<platform::firebase::FirebaseCrashlytics> crashlytics;
    std::shared_ptr<platform::crashreport::CrashReportHandler> crashReportHandler;
  };

  CrashlyticsComposer(Logging::ILoggerFactory& loggerFactory,
                      std::shared_ptr<AppInfo::IAppInfoProvider> appInfoProvider,
                      std::shared_ptr<AdvertisingId::IAdvertisingIdManager> advertisingIdManager, Platform platform);

  // Starts the default metadata and returns.
  void Initialize() override;
  [[nodiscard]] const std::shared_ptr<ICrashlytics>& Crashlytics() const { return crashlytics_; }

 private:
  engine::Task<> SetDefaultMetadata();

  std::shared_ptr<AppInfo::IAppInfoProvider> _appInfoProvider;
  std::shared_ptr<AdvertisingId::IAdvertisingIdManager> _advertisingIdManager;
  std::shared_ptr<ICrashlytics> crashlytics_;
};

}  // namespace Calmorren::Crashlytics

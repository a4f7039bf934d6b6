#pragma once

#include <memory>
#include <string>
#include <vector>

#include "analytics/api/i_firebase_initializer.h"
#include "backend/api/i_crashlytics.h"
#include "foundation/logger_factory.h"
#include "platform/crashreport/crash_report_handler.h"
#include "platform/firebase/firebase_crashlytics.h"

namespace Calmorren::Crashlytics {

// Hands every pair to each sink in order.
class Crashlytics final : public ICrashlytics {
 public:
  explicit Crashlytics(std::vector<std::shared_ptr<ICrashlyticsSink>> sinks) : _sinks(std::move(sinks)) {}
  void SetMetadata(const std::string& key, const std::string& value) override {
    for (const auto& sink : _sinks) sink->SetMetadata(key, value);
  }

 private:
  std::vector<std::shared_ptr<ICrashlyticsSink>> _sinks;
};

// Custom keys of the crash-report SDK, once its start-up check succeeded;
// pairs set while it is unavailable are dropped.
class FirebaseCrashlyticsSink final : public ICrashlyticsSink {
 public:
  FirebaseCrashlyticsSink(Logging::ILoggerFactory& loggerFactory,
                          std::shared_ptr<Analytics::IFirebaseInitializer> initializer,
                          std::shared_ptr<platform::firebase::FirebaseCrashlytics> crashlytics);
  // Returns at once; the pair goes out after the check.
  void SetMetadata(const std::string& key, const std::string& value) override;

 private:
  engine::Task<> Set(std::string key, std::string value);

  std::shared_ptr<Logging::ILogger<>> _logger;
  std::shared_ptr<Analytics::IFirebaseInitializer> initializer_;
  std::shared_ptr<platform::firebase::FirebaseCrashlytics> crashlytics_;
};

// User metadata of the engine's crash-report handler, set at once.
class UnityCrashReportSink final : public ICrashlyticsSink {
 public:
  UnityCrashReportSink(Logging::ILoggerFactory& loggerFactory,
                       std::shared_ptr<platform::crashreport::CrashReportHandler> handler);
  void SetMetadata(const std::string& key, const std::string& value) override;

 private:
  std::shared_ptr<Logging::ILogger<>> _logger;
  std::shared_ptr<platform::crashreport::CrashReportHandler> handler_;
};

}  // namespace Calmorren::Crashlytics

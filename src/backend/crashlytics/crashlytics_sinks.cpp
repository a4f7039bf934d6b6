#include "backend/crashlytics/crashlytics_sinks.h"

#include <fmt/format.h>

namespace Calmorren::Crashlytics {

namespace {

std::shared_ptr<Logging::ILogger<>> CrashlyticsLogger(Logging::ILoggerFactory& factory) {
  return factory.GetLogger({"KVRSDK", "Crashlytics"});
}

void LogFailure(const Logging::ILogger<>& logger, const std::string& key, const std::string& value,
                const std::exception& error) {
  if (auto* handler = logger.Error())
    handler->Log(
        fmt::format("Failed to set metadata for key '{}' and value '{}' with error: {}", key, value, error.what()));
}

}  // namespace

FirebaseCrashlyticsSink::FirebaseCrashlyticsSink(Logging::ILoggerFactory& loggerFactory,
                                                 std::shared_ptr<Analytics::IFirebaseInitializer> initializer,
                                                 std::shared_ptr<platform::firebase::FirebaseCrashlytics> crashlytics)
    : _logger(CrashlyticsLogger(loggerFactory)),
      initializer_(std::move(initializer)),
      crashlytics_(std::move(crashlytics)) {}

void FirebaseCrashlyticsSink::SetMetadata(const std::string& key, const std::string& value) {
  Set(key, value).Forget();
}

engine::Task<> FirebaseCrashlyticsSink::Set(std::string key, std::string value) {
  // Keep what the continuation needs: the sink may be gone by then.
  const auto logger = _logger;
  const auto initializer = initializer_;
  const auto crashlytics = crashlytics_;
  try {
    if (co_await initializer->Init()) crashlytics->SetCustomKey(key, value);
  } catch (const std::exception& error) {
    LogFailure(*logger, key, value, error);
  }
}

UnityCrashReportSink::UnityCrashReportSink(Logging::ILoggerFactory& loggerFactory,
                                           std::shared_ptr<platform::crashreport::CrashReportHandler> handler)
    : _logger(CrashlyticsLogger(loggerFactory)), handler_(std::move(handler)) {}

void UnityCrashReportSink::SetMetadata(const std::string& key, const std::string& value) {
  try {
    handler_->SetUserMetadata(key, value);
  } catch (const std::exception& error) {
    LogFailure(*_logger, key, value, error);
  }
}

}  // namespace Calmorren::Crashlytics

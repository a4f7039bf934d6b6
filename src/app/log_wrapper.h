#pragma once

#include <memory>

#include "foundation/i_log.h"
#include "foundation/logger.h"
#include "foundation/logger_factory.h"

namespace app {

// The game's ILog over one untagged logger of the SDK's logger factory; a
// level that is off drops the message.
class LogWrapper final : public foundation::ILog {
 public:
  explicit LogWrapper(Calmorren::Logging::ILoggerFactory& loggerFactory = Calmorren::Logging::LoggerFactory::Default())
      : logger_(loggerFactory.GetLogger(Calmorren::Logging::Tags{})) {}

  void Info(std::string_view message) override { Write(logger_->Info(), message); }
  void Warn(std::string_view message) override { Write(logger_->Warning(), message); }
  void Error(std::string_view message) override { Write(logger_->Error(), message); }

 private:
  std::shared_ptr<Calmorren::Logging::ILogger<>> logger_;
};

// Drops every message.
class DummyLog final : public foundation::ILog {
 public:
  void Info(std::string_view) override {}
  void Warn(std::string_view) override {}
  void Error(std::string_view) override {}
};

}  // namespace app

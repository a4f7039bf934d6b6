/*
 * Builds log prefixes from tags and type names and caches one logger for each. Loggers from a
 * factory share its settings by reference, so a level change reaches those already handed out. The
 * static facade sits on top and gets its logger from the default factory on first use.
 */
#include "foundation/logger_factory.h"

namespace Calmorren::Logging {
namespace {

bool IsBlank(std::string_view text) { return text.find_first_not_of(" \t\n\v\f\r") == std::string_view::npos; }

}  // namespace

ILoggerFactory& LoggerFactory::Default() {
  static LoggerFactory factory;
  return factory;
}

std::string LoggerFactory::CreateFullPrefix(const Tags& tags, std::optional<std::string_view> type_name) {
  std::string prefix;
  for (const std::string_view tag : tags)
    if (!IsBlank(tag)) prefix += "[" + std::string(tag) + "]";
  // The type part brings its own trailing space, so a space is added separately only when there
  // are tags alone.
  if (type_name && !type_name->empty())
    prefix += "<" + std::string(*type_name) + "> ";
  else if (!prefix.empty())
    prefix += ' ';
  return prefix;
}

std::shared_ptr<ILogger<>> LoggerFactory::GetDefaultLogger() {
  if (!default_logger_) default_logger_ = std::make_shared<UnityLogger<>>(settings_, "");
  return default_logger_;
}

std::shared_ptr<ILogger<>> LoggerFactory::GetLogger(const Tags& tags) {
  std::string prefix = CreateFullPrefix(tags, std::nullopt);
  // Without a usable tag the default logger serves, so the map never holds an empty prefix.
  if (prefix.empty()) return GetDefaultLogger();
  // Indexing copies the prefix into the key and leaves a null pointer for a new entry, so the
  // string can still be moved into the logger below.
  auto& logger = loggers_[prefix];
  if (!logger) logger = std::make_shared<UnityLogger<>>(settings_, std::move(prefix));
  return logger;
}

std::shared_ptr<ILogger<>> LoggerFactory::GetTypedLogger(const Tags& tags, std::type_index type,
                                                         std::string_view type_name, const MakeTyped& make) {
  std::string prefix = CreateFullPrefix(tags, type_name);
  // The type is part of the key because two types may produce the same prefix.
  auto& logger = typed_loggers_[{type, prefix}];
  if (!logger) logger = make(settings_, std::move(prefix));
  return logger;
}

namespace {
std::shared_ptr<ILogger<>>& FacadeLogger() {
  static std::shared_ptr<ILogger<>> logger;
  return logger;
}

}  // namespace

ILogger<>& Log::Logger() {
  auto& logger = FacadeLogger();
  if (!logger) logger = LoggerFactory::Default().GetLogger(Tags{});
  return *logger;
}

// Passing null makes the next Logger call fetch the default again.
void Log::SetLogger(std::shared_ptr<ILogger<>> logger) { FacadeLogger() = std::move(logger); }

void Log::Error(std::string_view message) { Write(Logger().Error(), message); }
void Log::Warning(std::string_view message) { Write(Logger().Warning(), message); }
void Log::Info(std::string_view message) { Write(Logger().Info(), message); }
void Log::Verbose(std::string_view message) { Write(Logger().Verbose(), message); }

}  // namespace Calmorren::Logging

#pragma once

#include <exception>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/runtime/log.h"
#include "foundation/json_serializer.h"
#include "foundation/logger_factory.h"
#include "liveops/core/live_ops_loggers.h"

namespace Calmorren::LiveOps {

// The live-ops files. Never throw to callers: a missing file logs at info
// level and an unreadable one (an empty one too) at error level, both
// giving the default; a
// failed write is logged and leaves the old file whole (the new text goes
// through a flushed temporary file renamed over it).
struct LiveOpsJson {
  template <class T>
  static std::optional<T> DeserializeFromFile(const std::filesystem::path& filePath,
                                              Logging::ILoggerFactory& loggerFactory, std::optional<T> defaultValue) {
    const auto text = ReadFile(filePath, loggerFactory);
    if (!text) return defaultValue;
    try {
      return Serialization::JsonSerializer().FromText<T>(*text);
    } catch (const std::exception& error) {
      ReportUnreadable(filePath, loggerFactory, error);
      return defaultValue;
    }
  }

  // An absent value is written as the literal null.
  template <class T>
  static void SerializeToFile(const std::filesystem::path& filePath, const std::optional<T>& value,
                              Logging::ILoggerFactory& loggerFactory) {
    try {
      const std::string text =
          value ? Serialization::JsonSerializer(Serialization::NullValueHandling::Include).ToText(*value, false)
                : std::string("null");
      WriteFile(filePath, text);
    } catch (const std::exception& error) {
      ReportWriteFailure(loggerFactory, error);
    }
  }

 private:
  static std::optional<std::string> ReadFile(const std::filesystem::path& filePath,
                                             Logging::ILoggerFactory& loggerFactory);
  static void WriteFile(const std::filesystem::path& filePath, const std::string& text);
  static void ReportUnreadable(const std::filesystem::path& filePath, Logging::ILoggerFactory& loggerFactory,
                               const std::exception& error);
  static void ReportWriteFailure(Logging::ILoggerFactory& loggerFactory, const std::exception& error);
};

}  // namespace Calmorren::LiveOps

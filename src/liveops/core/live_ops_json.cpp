/*
 * Does the file access and failure logging behind the header's templates, which do the parsing and
 * serialising. Reading turns a missing, unreadable or blank file into nullopt, and the template
 * then falls back to its caller's default. Writing lets exceptions through to the template, which
 * catches and reports them.
 */
#include "liveops/core/live_ops_json.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/prefs/atomic_file.h"

namespace Calmorren::LiveOps {

std::optional<std::string> LiveOpsJson::ReadFile(const std::filesystem::path& filePath,
                                                 Logging::ILoggerFactory& loggerFactory) {
  // With an error_code, exists() returns false on a filesystem error instead of throwing, so such
  // a path is logged as not found.
  std::error_code missing;
  if (!std::filesystem::exists(filePath, missing)) {
    Write(GetHttpLogger(loggerFactory)->Info(),
          fmt::format("File \"{}\" not found. Returning default value.", filePath.string()));
    return std::nullopt;
  }
  try {
    std::string text = engine::ReadWholeFile(filePath);
    // Left empty by a write cut short: as damaged as a half-written one.
    if (text.find_first_not_of(" \t\r\n") == std::string::npos) throw std::runtime_error("the file is empty");
    return text;
  } catch (const std::exception& error) {
    ReportUnreadable(filePath, loggerFactory, error);
    return std::nullopt;
  }
}

void LiveOpsJson::WriteFile(const std::filesystem::path& filePath, const std::string& text) {
  engine::WriteFileAtomically(filePath, text);
}

// Serves both a failed read here and a failed parse in the template, so the two log the same line
// and differ in the exception that follows.
void LiveOpsJson::ReportUnreadable(const std::filesystem::path& filePath, Logging::ILoggerFactory& loggerFactory,
                                   const std::exception& error) {
  Write(GetHttpLogger(loggerFactory)->Error(),
        fmt::format("Failed to deserialize json file \"{}\". Returning default value.", filePath.string()));
  engine::Log::Exception(error);
}

void LiveOpsJson::ReportWriteFailure(Logging::ILoggerFactory& loggerFactory, const std::exception& error) {
  Write(GetHttpLogger(loggerFactory)->Error(), "Exception during serialization to file.");
  engine::Log::Exception(error);
}

}  // namespace Calmorren::LiveOps

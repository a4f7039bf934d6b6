/*
 * Decides the effective log level and passes it on to the native log class. The launch argument is
 * parsed while the settings' members are constructed, and a valid value then wins over whatever
 * the application sets. Argument text is tried as a level name first and as a number second.
 */
#include "foundation/logger_settings.h"

#include <charconv>
#include <string>
#include <string_view>

#include "engine/android/android_java_class.h"
#include "engine/android/desktop_stand_ins.h"
#include "engine/runtime/log.h"
#include "foundation/command_line.h"

namespace Calmorren::Logging {
namespace {

// Folds only the letters A to Z, so the result does not depend on the locale.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

// A level name (any letter case) or a decimal number, white space around.
std::optional<LogLevel> ParseLogLevel(std::string_view text) {
  constexpr std::string_view kSpace = " \t\n\v\f\r";
  const std::size_t first = text.find_first_not_of(kSpace);
  // Text of white space alone has no level, and returning here keeps the trimming below within
  // range.
  if (first == std::string_view::npos) return std::nullopt;
  text = text.substr(first, text.find_last_not_of(kSpace) - first + 1);
  constexpr std::pair<std::string_view, LogLevel> kNames[] = {{"Error", LogLevel::Error},
                                                              {"Warning", LogLevel::Warning},
                                                              {"Info", LogLevel::Info},
                                                              {"Verbose", LogLevel::Verbose}};
  for (const auto& [name, level] : kNames)
    if (EqualsIgnoringCase(text, name)) return level;
  // from_chars accepts no leading plus, so it is dropped first and "+2" reads as 2.
  if (text.front() == '+') text.remove_prefix(1);
  std::int32_t number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The number must use up the whole text: "2x" stops at the x and is refused, as is a value
  // outside 32 bits.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  // Numbers beyond the named levels are kept. As loggers compare with >=, 7 turns every level on
  // and -1 turns even errors off.
  return static_cast<LogLevel>(number);
}

}  // namespace

LogLevelOverrider::LogLevelOverrider() {
  const std::optional<std::string> argument = CommandLine::CommandLine::Get("kvrloglevel");
  if (!argument || argument->empty()) return;
  if (const auto level = ParseLogLevel(*argument)) {
    _isEnabled = true;
    _logLevelOverride = *level;
    engine::Log::Info("[KVRSDK] Using --kvrloglevel override \"" + *argument + "\"");
  } else {
    engine::Log::Info("[KVRSDK] Unknown --kvrloglevel argument \"" + *argument + "\"");
  }
}

// The override is already parsed here, since members are constructed before this body runs.
LoggerSettings::LoggerSettings() { SetNativeLogLevel(LogLevel()); }

void LoggerSettings::SetLogLevel(Logging::LogLevel level) {
  _logLevel = level;
  // Pushes the effective level rather than the argument, so an active override also holds on the
  // native side.
  SetNativeLogLevel(LogLevel());
}

void LoggerSettings::SetNativeLogLevel(Logging::LogLevel level) {
  engine::android::AndroidJavaClass(engine::android::kNativeLogClass)
      .CallStatic("setLogLevel", static_cast<std::int32_t>(level));
}

}  // namespace Calmorren::Logging

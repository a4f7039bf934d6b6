/*
 * Puts the toolkit's prefix before each message and writes it to the engine log; a failed
 * assertion is logged as an error and execution goes on.
 */
#include "ui/sembrolith/sembrolith_log.h"

#include "engine/runtime/log.h"
#include "engine/runtime/object.h"

namespace CalMorren::Sembrolith {

std::string Assert::GetFormattedMessage(std::string_view message) { return "[Sembrolith] " + std::string(message); }

#ifdef SEMBROLITH_ENABLE_ASSERT
// Defined only under the switch, because the header otherwise has an inline body.
void Assert::IsTrue(bool condition, std::string_view message) {
  if (!condition) engine::Log::Error(GetFormattedMessage(message));
}
#endif

void Logger::LogError(std::string_view message) { engine::Log::Error(Assert::GetFormattedMessage(message)); }

void Logger::LogWarning(std::string_view message) { engine::Log::Warning(Assert::GetFormattedMessage(message)); }

// For example, "No clip" with an object named Menu gives "[Sembrolith] No clip (Menu)".
void Logger::LogWarning(std::string_view message, const engine::Object& context) {
  engine::Log::Warning(Assert::GetFormattedMessage(message) + " (" + context.name() + ")");
}

}  // namespace CalMorren::Sembrolith

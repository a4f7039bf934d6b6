#pragma once

#include <string_view>

#include "engine/runtime/log.h"

namespace puzzle {

// The one place the assembly writes to the game's log; it moves onto the
// shared tagged logger once that exists.
inline void AssemblyLogInfo(std::string_view message) { engine::Log::Info(message); }
inline void AssemblyLogError(std::string_view message) { engine::Log::Error(message); }

}  // namespace puzzle

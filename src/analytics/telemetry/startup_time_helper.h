#pragma once

#include <cstdint>

namespace Calmorren::Telemetry {

// The plug-in's clock of the activity's creation.
class AndroidActivityStartupTime {
 public:
  // -1 when the plug-in fails (logged to the engine log).
  static std::int64_t GetMillisecondsSinceStartup();
};

class StartupTimeHelper {
 public:
  // Milliseconds since the activity was created, -1 on failure.
  static std::int64_t GetTimeFromStartup() { return AndroidActivityStartupTime::GetMillisecondsSinceStartup(); }
};

}  // namespace Calmorren::Telemetry

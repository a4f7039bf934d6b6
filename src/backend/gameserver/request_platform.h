#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "foundation/date_time.h"

namespace Calmorren::GameServer {

// The engine facts the handshake body carries that no identity provider
// answers: device model, the installing store, memory size and the local
// time zone's offset. Each is a function so a test can pose another device.
struct RequestPlatform {
  std::function<std::string()> deviceModel;
  // The store's package name; none when the platform names no installer.
  std::function<std::optional<std::string>()> installerName;
  std::function<std::int64_t()> systemMemoryMb;
  // Local time minus UTC at the current local time.
  std::function<TimeSpan()> utcOffset;

  // The facts of the machine the game runs on.
  static RequestPlatform Current();
};

// The constant time-span text: [-][d.]hh:mm:ss[.fffffff] ("05:30:00",
// "-05:00:00", "1.02:00:00", "00:00:01.5000000").
std::string FormatTimeSpan(TimeSpan span);

}  // namespace Calmorren::GameServer

/*
 * Answers the handshake's questions about the machine at the moment each function is called, and
 * turns a time span into its constant text.
 */
#include "backend/gameserver/request_platform.h"

#include <fmt/format.h>
#include <unistd.h>

#include <ctime>

#include "engine/runtime/system_info.h"

namespace Calmorren::GameServer {

RequestPlatform RequestPlatform::Current() {
  RequestPlatform platform;
  platform.deviceModel = [] { return engine::SystemInfo::deviceModel(); };
  // A desktop build is not installed by a store.
  platform.installerName = [] { return std::optional<std::string>(); };
  platform.systemMemoryMb = [] {
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGE_SIZE);
    // sysconf gives -1 for a value it cannot tell, so a failure of either call yields 0. The page
    // count is widened before the multiplication so that a 32-bit long cannot overflow.
    return pages > 0 && pageSize > 0 ? static_cast<std::int64_t>(pages) * pageSize / (1024 * 1024) : std::int64_t{0};
  };
  platform.utcOffset = [] {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return std::chrono::duration_cast<TimeSpan>(std::chrono::seconds(local.tm_gmtoff));
  };
  return platform;
}

std::string FormatTimeSpan(TimeSpan span) {
  constexpr std::int64_t kTicksPerSecond = 10'000'000;
  constexpr std::int64_t kSecondsPerDay = 86'400;
  const bool negative = span.count() < 0;
  // Unsigned, so the most negative span has a magnitude too.
  const auto ticks = negative ? 0 - static_cast<std::uint64_t>(span.count()) : static_cast<std::uint64_t>(span.count());
  const std::uint64_t fraction = ticks % kTicksPerSecond;
  // The sign is already set aside, so plain division splits the magnitude: 900,005,000,000 ticks
  // leave a fraction of 5,000,000 and 90,000 seconds, which is 1 day and 3600 seconds, written
  // "1.01:00:00.5000000".
  const std::uint64_t seconds = ticks / kTicksPerSecond;
  const std::uint64_t days = seconds / kSecondsPerDay;
  const std::uint64_t inDay = seconds % kSecondsPerDay;
  std::string text = negative ? "-" : "";
  if (days > 0) text += fmt::format("{}.", days);
  text += fmt::format("{:02}:{:02}:{:02}", inDay / 3600, inDay / 60 % 60, inDay % 60);
  if (fraction > 0) text += fmt::format(".{:07}", fraction);
  return text;
}

}  // namespace Calmorren::GameServer

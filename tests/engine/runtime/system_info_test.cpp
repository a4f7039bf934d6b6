#include "engine/runtime/system_info.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "engine/runtime/command_line_guard.h"

namespace engine {
namespace {

using testing::CommandLineGuard;

TEST(SystemInfo, LaunchArgumentsPoseAsAnotherDevice) {
  const CommandLineGuard guard({"--device-os=Android OS 14 / API-34", "--device-id=abc123"});
  EXPECT_EQ(SystemInfo::OperatingSystem(), "Android OS 14 / API-34");
  EXPECT_EQ(SystemInfo::DeviceUniqueIdentifier(), "abc123");
}

TEST(SystemInfo, TheDesktopDescribesItselfStably) {
  const CommandLineGuard guard({});
  EXPECT_FALSE(SystemInfo::OperatingSystem().empty());
  const std::string id = SystemInfo::DeviceUniqueIdentifier();
  EXPECT_EQ(id, SystemInfo::DeviceUniqueIdentifier());
  EXPECT_TRUE(id == "n/a" || id.size() == 32) << id;
}

// Sets $TZ for its lifetime, as a user's zone setting would.
class TimeZoneGuard {
 public:
  explicit TimeZoneGuard(const char* zone) {
    if (const char* before = std::getenv("TZ")) before_ = before;
    ::setenv("TZ", zone, 1);
    ::tzset();
  }
  ~TimeZoneGuard() {
    if (before_)
      ::setenv("TZ", before_->c_str(), 1);
    else
      ::unsetenv("TZ");
    ::tzset();
  }
  TimeZoneGuard(const TimeZoneGuard&) = delete;
  TimeZoneGuard& operator=(const TimeZoneGuard&) = delete;

 private:
  std::optional<std::string> before_;
};

TEST(SystemInfo, TheTimeZoneReadsAsItsOffsetAndName) {
  const struct {
    const char* zone;
    const char* shown;
  } cases[] = {
      {"UTC0", "(UTC) UTC"},
      {"XYZ-3", "(UTC+03:00) XYZ"},
      {"ABC+4:30", "(UTC-04:30) ABC"},
      {"IST-5:30", "(UTC+05:30) IST"},
  };
  for (const auto& c : cases) {
    const TimeZoneGuard zone(c.zone);
    EXPECT_EQ(SystemInfo::TimeZoneDisplayName(), c.shown) << c.zone;
  }
}

}  // namespace
}  // namespace engine

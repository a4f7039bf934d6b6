#include "engine/runtime/system_info.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace engine

#include "engine/runtime/log.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace engine {
namespace {

TEST(Log, CaptureRecordsTypesAndLinesInOrder) {
  LogCapture log;
  Log::Info("one");
  Log::Warning("two");
  Log::Error("three");
  ASSERT_EQ(log.lines().size(), 3u);
  EXPECT_EQ(log.lines()[1].type, LogType::Warning);
  EXPECT_EQ(log.Messages(), (std::vector<std::string>{"one", "two", "three"}));
  EXPECT_EQ(log.Messages(LogType::Error), (std::vector<std::string>{"three"}));
}

TEST(Log, ExceptionLogsNestedErrors) {
  LogCapture log;
  try {
    try {
      throw std::runtime_error("inner");
    } catch (...) {
      std::throw_with_nested(std::logic_error("outer"));
    }
  } catch (const std::exception& e) {
    Log::Exception(e);
  }
  EXPECT_EQ(log.Messages(LogType::Exception), (std::vector<std::string>{"outer", " ---> inner"}));
}

TEST(Log, CaptureStopsRecordingWhenDestroyed) {
  LogCapture outer;
  {
    LogCapture inner;
    Log::Info("both");
  }
  Log::Info("outer only");
  EXPECT_EQ(outer.Messages(), (std::vector<std::string>{"both", "outer only"}));
}

}  // namespace
}  // namespace engine

#include "engine/runtime/log.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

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

TEST(Log, LongLinesAreCutWithANoteOfTheirLength) {
  const std::size_t max = Log::kMaxLineBytes;
  const std::string accented = "\xC3\xA9";  // two bytes
  const struct {
    const char* what;
    std::string message;
    std::string logged;
  } cases[] = {
      {"at the bound", std::string(max, 'a'), std::string(max, 'a')},
      {"one byte over", std::string(max + 1, 'b'),
       std::string(max, 'b') + "... (cut, " + std::to_string(max + 1) + " bytes in all)"},
      {"a document", std::string(100'000, 'c'), std::string(max, 'c') + "... (cut, 100000 bytes in all)"},
      {"a character across the bound", std::string(max - 1, 'd') + accented + "tail",
       std::string(max - 1, 'd') + "... (cut, " + std::to_string(max + 5) + " bytes in all)"},
  };
  for (const auto& c : cases) {
    LogCapture log;
    Log::Error(c.message);
    ASSERT_EQ(log.Messages().size(), 1u) << c.what;
    EXPECT_EQ(log.Messages()[0], c.logged) << c.what;
  }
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

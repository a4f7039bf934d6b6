#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <string_view>

#include "analytics/telemetry/telemetry_fakes.h"
#include "engine/runtime/log.h"
#include "engine/runtime/player_loop.h"
#include "foundation/logger_factory.h"

namespace Calmorren::Telemetry::testing {

// A folder no other test process uses.
inline std::filesystem::path UniqueTempFolder(const std::string& prefix) {
  static std::atomic<int> counter{0};
  return std::filesystem::temp_directory_path() /
         (prefix + std::to_string(::getpid()) + "_" + std::to_string(counter++));
}

// A frame loop on a manual clock with every telemetry log level on; the
// engine log is captured.
class TelemetryTest : public ::testing::Test {
 protected:
  TelemetryTest() {
    Logging::LoggerFactory::Default().Settings().SetLogLevel(Logging::LogLevel::Verbose);
    logger_ = Logging::LoggerFactory::Default().GetLogger({"KVRSDK", "Telemetry"});
  }
  ~TelemetryTest() override { Logging::LoggerFactory::Default().Settings().SetLogLevel(Logging::LogLevel::Error); }

  [[nodiscard]] std::size_t LinesWith(std::string_view fragment) const {
    std::size_t count = 0;
    for (const auto& line : log_.lines())
      if (line.message.find(fragment) != std::string::npos) ++count;
    return count;
  }

  engine::PlayerLoop loop_;
  engine::LogCapture log_;
  TelemetryLogger logger_;
};

}  // namespace Calmorren::Telemetry::testing

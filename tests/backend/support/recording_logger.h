/*
 * Collects log output in memory so that tests can check what was written. Four handlers, one for
 * each level, append to a single list, so lines of different levels stay in the order they were
 * logged. Has and Contains then search that list.
 */
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/logger.h"

namespace Calmorren::Testing {

// A logger with every level on that keeps "<level>: <message>" lines.
class RecordingLogger final : public Logging::ILogger<> {
 public:
  [[nodiscard]] Logging::ILogHandler* Error() const override { return &error_; }
  [[nodiscard]] Logging::ILogHandler* Warning() const override { return &warning_; }
  [[nodiscard]] Logging::ILogHandler* Info() const override { return &info_; }
  [[nodiscard]] Logging::ILogHandler* Verbose() const override { return &verbose_; }

  // Compares the whole line, level prefix included: "x" logged through Error() is found as "error:
  // x", not as "x".
  [[nodiscard]] bool Has(std::string_view line) const { return std::ranges::find(lines, line) != lines.end(); }
  [[nodiscard]] bool Contains(std::string_view fragment) const {
    return std::ranges::any_of(lines, [&](const std::string& line) { return line.find(fragment) != line.npos; });
  }

  mutable std::vector<std::string> lines;

 private:
  struct Handler final : Logging::ILogHandler {
    Handler(std::vector<std::string>& out, const char* level) : out_(out), level_(level) {}
    void Log(std::string_view message) override { out_.push_back(std::string(level_) + ": " + std::string(message)); }
    std::vector<std::string>& out_;
    const char* level_;
  };
  // Mutable because the const accessors return non-const handlers; each one writes through a
  // reference to this object's lines.
  mutable Handler error_{lines, "error"};
  mutable Handler warning_{lines, "warning"};
  mutable Handler info_{lines, "info"};
  mutable Handler verbose_{lines, "verbose"};
};

}  // namespace Calmorren::Testing

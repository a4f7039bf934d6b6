#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogType { Log, Warning, Error, Exception };

std::string_view ToString(LogType type);

// The engine log. Every line goes to each sink in the order they were added;
// the default sink writes to stderr and can be silenced (tests do).
class Log {
 public:
  using Sink = std::function<void(LogType, std::string_view)>;
  using SinkId = std::uint64_t;

  // A longer message is cut to its first kMaxLineBytes (at a character
  // boundary) and ends in a note of its full length, so a document logged
  // whole cannot flood the log; a phone's log keeps about this much of a
  // line anyway.
  static constexpr std::size_t kMaxLineBytes = 4096;

  static void Write(LogType type, std::string_view message);
  static void Info(std::string_view message) { Write(LogType::Log, message); }
  static void Warning(std::string_view message) { Write(LogType::Warning, message); }
  static void Error(std::string_view message) { Write(LogType::Error, message); }
  // Logs an exception with its nested exceptions ("inner" errors), if any.
  static void Exception(const std::exception& error);
  static void Exception(std::exception_ptr error);

  static SinkId AddSink(Sink sink);
  static void RemoveSink(SinkId id);
  static void SetStderrEnabled(bool enabled);
};

// Records every line written while it lives (tests check exact lines).
class LogCapture {
 public:
  struct Line {
    LogType type;
    std::string message;
  };

  explicit LogCapture(bool silence_stderr = true);
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  [[nodiscard]] const std::vector<Line>& lines() const { return lines_; }
  [[nodiscard]] std::vector<std::string> Messages() const;
  [[nodiscard]] std::vector<std::string> Messages(LogType type) const;
  [[nodiscard]] bool Contains(std::string_view fragment) const;
  [[nodiscard]] std::size_t Count(LogType type) const;
  void Clear() { lines_.clear(); }

 private:
  std::vector<Line> lines_;
  Log::SinkId sink_;
  bool restored_stderr_;
};

}  // namespace engine

/*
 * Sends each log line to stderr, if enabled, and then to the registered sinks, all through
 * Log::Write. The sink list, the last id and the stderr switch sit in one function-local state
 * shared by all callers. An exception becomes one Write per nesting level. LogCapture is itself a
 * sink: it registers on construction, stores copies of the lines and unregisters on destruction.
 */
#include "engine/runtime/log.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <string>

namespace engine {
namespace {

struct LogState {
  std::vector<std::pair<Log::SinkId, Log::Sink>> sinks;
  Log::SinkId last_id = 0;
  bool stderr_enabled = true;
};

LogState& State() {
  static LogState state;
  return state;
}

// The outermost error is written first, then each inner one on its own line behind an arrow. The
// chain ends at an error with nothing nested, or at one not derived from std::exception.
void WriteNested(const std::exception& error, int depth) {
  std::string text = depth == 0 ? std::string(error.what()) : std::string(" ---> ") + error.what();
  Log::Write(LogType::Exception, text);
  try {
    std::rethrow_if_nested(error);
  } catch (const std::exception& inner) {
    WriteNested(inner, depth + 1);
  } catch (...) {
    Log::Write(LogType::Exception, " ---> unknown error");
  }
}

bool IsUtf8Continuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

std::string Cut(std::string_view message) {
  // Reading message[keep] is in range because Write calls this only for longer messages. If a
  // three-byte character starts at byte 4095, byte 4096 is a continuation, so keep drops to 4095
  // and the whole character is left out.
  std::size_t keep = Log::kMaxLineBytes;
  while (keep > 0 && IsUtf8Continuation(message[keep])) --keep;
  return std::string(message.substr(0, keep)) + "... (cut, " + std::to_string(message.size()) + " bytes in all)";
}

}  // namespace

std::string_view ToString(LogType type) {
  switch (type) {
    case LogType::Log: return "Log";
    case LogType::Warning: return "Warning";
    case LogType::Error: return "Error";
    case LogType::Exception: return "Exception";
  }
  return "Log";
}

void Log::Write(LogType type, std::string_view message) {
  std::string cut;
  if (message.size() > kMaxLineBytes) {
    cut = Cut(message);
    message = cut;
  }
  auto& state = State();
  if (state.stderr_enabled) {
    std::fprintf(stderr, "[%.*s] %.*s\n", static_cast<int>(ToString(type).size()), ToString(type).data(),
                 static_cast<int>(message.size()), message.data());
  }
  // Copy: a sink may add or remove sinks.
  const auto sinks = state.sinks;
  // A sink must copy text it wants to keep, since message may view the local cut string.
  for (const auto& [id, sink] : sinks) sink(type, message);
}

void Log::Exception(const std::exception& error) { WriteNested(error, 0); }

void Log::Exception(std::exception_ptr error) {
  try {
    // A null pointer logs nothing.
    if (error) std::rethrow_exception(error);
  } catch (const std::exception& e) {
    Exception(e);
  } catch (...) {
    Write(LogType::Exception, "unknown error");
  }
}

Log::SinkId Log::AddSink(Sink sink) {
  auto& state = State();
  // Ids start at 1 and are not reused after a removal.
  state.sinks.emplace_back(++state.last_id, std::move(sink));
  return state.last_id;
}

void Log::RemoveSink(SinkId id) {
  std::erase_if(State().sinks, [id](const auto& entry) { return entry.first == id; });
}

void Log::SetStderrEnabled(bool enabled) { State().stderr_enabled = enabled; }

LogCapture::LogCapture(bool silence_stderr)
    : sink_(Log::AddSink([this](LogType type, std::string_view message) {
        lines_.push_back(Line{type, std::string(message)});
      })),
      restored_stderr_(State().stderr_enabled) {
  if (silence_stderr) Log::SetStderrEnabled(false);
}

// Captures may nest if they end in reverse order, since each puts back the stderr setting it
// found.
LogCapture::~LogCapture() {
  Log::RemoveSink(sink_);
  Log::SetStderrEnabled(restored_stderr_);
}

std::vector<std::string> LogCapture::Messages() const {
  std::vector<std::string> out;
  for (const auto& line : lines_) out.push_back(line.message);
  return out;
}

std::vector<std::string> LogCapture::Messages(LogType type) const {
  std::vector<std::string> out;
  for (const auto& line : lines_)
    if (line.type == type) out.push_back(line.message);
  return out;
}

bool LogCapture::Contains(std::string_view fragment) const {
  return std::any_of(lines_.begin(), lines_.end(),
                     [&](const Line& line) { return line.message.find(fragment) != std::string::npos; });
}

std::size_t LogCapture::Count(LogType type) const {
  return static_cast<std::size_t>(
      std::count_if(lines_.begin(), lines_.end(), [type](const Line& line) { return line.type == type; }));
}

}  // namespace engine

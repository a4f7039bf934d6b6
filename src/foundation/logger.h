#pragma once

#include <string>
#include <string_view>
#include <utility>

#include <fmt/format.h>

#include "foundation/logger_settings.h"

namespace Calmorren::Logging {

class ILogHandler {
 public:
  virtual ~ILogHandler() = default;
  virtual void Log(std::string_view message) = 0;
};

// A handler is null while its level is off: test it before building a
// message, so disabled levels cost nothing.
inline bool IsEnabled(const ILogHandler* handler) { return handler != nullptr; }

// The one way to write a line: `handler` is a logger's level (logger.Info()),
// and nothing is written while that level is off. The formatting form builds
// its message only when the level is on:
// Write(logger.Info(), "Loaded {} events", count).
inline void Write(ILogHandler* handler, std::string_view message) {
  if (IsEnabled(handler)) handler->Log(message);
}
template <class Arg, class... Args>
void Write(ILogHandler* handler, fmt::format_string<Arg, Args...> format, Arg&& arg, Args&&... args) {
  if (IsEnabled(handler)) handler->Log(fmt::format(format, std::forward<Arg>(arg), std::forward<Args>(args)...));
}

// ILogger<> is the untyped logger; ILogger<T> is one whose prefix names T.
template <class T = void>
class ILogger;

template <>
class ILogger<void> {
 public:
  virtual ~ILogger() = default;
  [[nodiscard]] virtual ILogHandler* Error() const = 0;
  [[nodiscard]] virtual ILogHandler* Warning() const = 0;
  [[nodiscard]] virtual ILogHandler* Info() const = 0;
  [[nodiscard]] virtual ILogHandler* Verbose() const = 0;
};

template <class T>
class ILogger : public virtual ILogger<void> {};

// Writes to the engine's error, warning and plain logs with its prefix; the
// level is read from the shared settings on every call.
template <class T = void>
class UnityLogger;

template <>
class UnityLogger<void> : public virtual ILogger<void> {
 public:
  UnityLogger(LoggerSettings& settings, std::string prefix);

  [[nodiscard]] ILogHandler* Error() const override { return Enabled(LogLevel::Error) ? &_errorLogHandler : nullptr; }
  [[nodiscard]] ILogHandler* Warning() const override {
    return Enabled(LogLevel::Warning) ? &_warningLogHandler : nullptr;
  }
  [[nodiscard]] ILogHandler* Info() const override { return Enabled(LogLevel::Info) ? &_infoLogHandler : nullptr; }
  [[nodiscard]] ILogHandler* Verbose() const override {
    return Enabled(LogLevel::Verbose) ? &_verboseLogHandler : nullptr;
  }

 private:
  class UnityErrorLogger final : public ILogHandler {
   public:
    explicit UnityErrorLogger(std::string prefix) : _prefix(std::move(prefix)) {}
    void Log(std::string_view message) override;

   private:
    std::string _prefix;
  };
  class UnityWarningLogger final : public ILogHandler {
   public:
    explicit UnityWarningLogger(std::string prefix) : _prefix(std::move(prefix)) {}
    void Log(std::string_view message) override;

   private:
    std::string _prefix;
  };
  class UnityInfoLogger final : public ILogHandler {
   public:
    explicit UnityInfoLogger(std::string prefix) : _prefix(std::move(prefix)) {}
    void Log(std::string_view message) override;

   private:
    std::string _prefix;
  };

  [[nodiscard]] bool Enabled(LogLevel level) const {
    return static_cast<std::int32_t>(_settings.LogLevel()) >= static_cast<std::int32_t>(level);
  }

  LoggerSettings& _settings;
  mutable UnityErrorLogger _errorLogHandler;
  mutable UnityWarningLogger _warningLogHandler;
  mutable UnityInfoLogger _infoLogHandler;
  mutable UnityInfoLogger _verboseLogHandler;
};

template <class T>
class UnityLogger final : public UnityLogger<void>, public ILogger<T> {
 public:
  using UnityLogger<void>::UnityLogger;
};

}  // namespace Calmorren::Logging

#pragma once

#include <string_view>

namespace foundation {

// The game's simple logger. Implementations never throw; a level that is
// off drops the message.
class ILog {
 public:
  virtual ~ILog() = default;
  virtual void Info(std::string_view message) = 0;
  virtual void Warn(std::string_view message) = 0;
  virtual void Error(std::string_view message) = 0;
};

}  // namespace foundation

#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Calmorren::Analytics {

// Lifetime counts of analytics events by name. Failures are logged, never
// passed on, except a nameless event, which the hub then abandons.
class IEventCounter {
 public:
  virtual ~IEventCounter() = default;
  virtual void IncrementCount(const std::string& eventName) = 0;
  [[nodiscard]] virtual std::optional<std::int32_t> TryGetEventCount(const std::string& eventName) = 0;
  virtual void SetEventCount(const std::string& eventName, std::int32_t count) = 0;
};

}  // namespace Calmorren::Analytics

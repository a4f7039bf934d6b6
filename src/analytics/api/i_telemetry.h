#pragma once

#include <cstdint>
#include <string>

namespace Calmorren::Telemetry {

// Performance telemetry as the SDK host exposes it. Before Initialize the
// trace operations and NotifyGameIsPlayable only log an error.
class ITelemetry {
 public:
  virtual ~ITelemetry() = default;
  virtual void Initialize() = 0;
  // Native performance traces, by name.
  virtual void StartTrace(const std::string& traceName) = 0;
  virtual void StopTrace(const std::string& traceName) = 0;
  virtual void SetAttribute(const std::string& traceName, const std::string& attribute, const std::string& value) = 0;
  virtual void SetMetric(const std::string& traceName, const std::string& metric, std::int64_t value) = 0;
  // The moment the game became playable: feeds the load-time metric once.
  virtual void NotifyGameIsPlayable() = 0;
};

}  // namespace Calmorren::Telemetry

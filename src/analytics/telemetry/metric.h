#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Calmorren::Telemetry {

enum class Metric : std::int32_t {
  Undefined = 0,
  FirstLoadTime = 1,
  SubsequentLoadTime = 2,
  FrameStability = 3,
  FrameAverage = 4,
  RuntimeMemory = 5,
  ThermalState = 6,
  BatteryConsumption = 7,
  ResumeTime = 8,
  DownloadFrequency = 9,
  DataDownloadVolume = 10,
  AppInstallSize = 11,
  InstallDownloadSize = 12,
};

// The enumerator's own name ("FrameAverage"), as logs write it.
std::string_view MetricName(Metric metric);

// The names under which "enabled_metrics" turns metrics on. Exact and
// case-sensitive; two metrics have none.
class MetricAliases {
 public:
  static const std::map<std::string, Metric, std::less<>>& Map();
  static std::optional<Metric> TryGetMetric(std::string_view alias);
  // The metrics named, in order (duplicates kept, unknown names skipped with
  // one warning); none for no list.
  static std::vector<Metric> ParseToMetrics(const std::optional<std::vector<std::string>>& names);
};

// The native trace of each timing metric.
class TraceNames {
 public:
  static const std::map<Metric, std::string>& Map();
  // Null for a metric without a trace.
  static const std::string* Find(Metric metric);
};

}  // namespace Calmorren::Telemetry

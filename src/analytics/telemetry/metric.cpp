/*
 * Keeps three sets of metric names: those for logs, the aliases that lists of metrics are parsed
 * with, and the titles of native traces. They are not interchangeable, since an alias can differ
 * from the log name and few metrics have a trace title. Both maps are built on first use and never
 * change, so references and pointers into them stay valid for the run.
 */
#include "analytics/telemetry/metric.h"

#include "analytics/telemetry/logger_helper.h"

namespace Calmorren::Telemetry {

std::string_view MetricName(Metric metric) {
  switch (metric) {
    case Metric::Undefined: return "Undefined";
    case Metric::FirstLoadTime: return "FirstLoadTime";
    case Metric::SubsequentLoadTime: return "SubsequentLoadTime";
    case Metric::FrameStability: return "FrameStability";
    case Metric::FrameAverage: return "FrameAverage";
    case Metric::RuntimeMemory: return "RuntimeMemory";
    case Metric::ThermalState: return "ThermalState";
    case Metric::BatteryConsumption: return "BatteryConsumption";
    case Metric::ResumeTime: return "ResumeTime";
    case Metric::DownloadFrequency: return "DownloadFrequency";
    case Metric::DataDownloadVolume: return "DataDownloadVolume";
    case Metric::AppInstallSize: return "AppInstallSize";
    case Metric::InstallDownloadSize: return "InstallDownloadSize";
  }
  // Reached only by a value outside the enumerators, such as a number cast to Metric.
  return "Undefined";
}

const std::map<std::string, Metric, std::less<>>& MetricAliases::Map() {
  // FrameAverage answers to "FrameStabilityAverage" and BatteryConsumption to "Battery", so the
  // text from MetricName does not find these two. DownloadFrequency and InstallDownloadSize have
  // no alias.
  static const std::map<std::string, Metric, std::less<>> aliases{
      {"FirstLoadTime", Metric::FirstLoadTime},
      {"SubsequentLoadTime", Metric::SubsequentLoadTime},
      {"FrameStability", Metric::FrameStability},
      {"FrameStabilityAverage", Metric::FrameAverage},
      {"RuntimeMemory", Metric::RuntimeMemory},
      {"ThermalState", Metric::ThermalState},
      {"Battery", Metric::BatteryConsumption},
      {"ResumeTime", Metric::ResumeTime},
      {"DataDownloadVolume", Metric::DataDownloadVolume},
      {"AppInstallSize", Metric::AppInstallSize},
  };
  return aliases;
}

std::optional<Metric> MetricAliases::TryGetMetric(std::string_view alias) {
  const auto& map = Map();
  // The map's std::less<> compares a string_view with the keys directly, without building a
  // std::string.
  const auto found = map.find(alias);
  if (found == map.end()) return std::nullopt;
  return found->second;
}

std::vector<Metric> MetricAliases::ParseToMetrics(const std::optional<std::vector<std::string>>& names) {
  std::vector<Metric> metrics;
  if (!names) return metrics;
  for (const auto& name : *names)
    if (const auto metric = TryGetMetric(name)) metrics.push_back(*metric);
  // Each known name adds one entry, duplicates included, so only an unknown name makes the result
  // shorter: three names with one unknown give 2 < 3 and the warning.
  if (metrics.size() < names->size())
    LoggerHelper::LogWarning(
        "Mismatch detected: Some of the parameters do not match the metric configured names. Check that the names of "
        "the metrics provided are present in PredefinedMetricsConfig.");
  return metrics;
}

const std::map<Metric, std::string>& TraceNames::Map() {
  static const std::map<Metric, std::string> names{
      {Metric::FirstLoadTime, "[KVR] First Load Time"},
      {Metric::SubsequentLoadTime, "[KVR] 1+ Load Time"},
      {Metric::ResumeTime, "[KVR] Game Resume Time"},
  };
  return names;
}

const std::string* TraceNames::Find(Metric metric) {
  const auto& map = Map();
  const auto found = map.find(metric);
  return found == map.end() ? nullptr : &found->second;
}

}  // namespace Calmorren::Telemetry

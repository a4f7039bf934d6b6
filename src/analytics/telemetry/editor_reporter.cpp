#include "analytics/telemetry/editor_reporter.h"

#include <cctype>
#include <regex>

#include "foundation/text_format.h"

namespace Calmorren::Telemetry {
namespace {

constexpr std::size_t kMaxNameLength = 100;
constexpr std::size_t kMaxAttributeNameLength = 32;

const std::regex& AlphaNumeric() {
  static const std::regex pattern("^[a-zA-Z0-9_]+$");
  return pattern;
}

bool IsBlank(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

}  // namespace

EditorReporter::EditorReporter(TelemetryLogger logger) : logger_(std::move(logger)) {
  LogInfo(*logger_, "Editor Reporter initialized");
}

void EditorReporter::SetEnabled(bool enable) {
  LogInfo(*logger_, Format("Editor Reporter SetEnabled({0})", enable));
  enabled_ = enable;
}

bool EditorReporter::IsValidStart(const std::string& name) const {
  if (!name.empty() && (IsBlank(name.front()) || IsBlank(name.back()))) {
    LogError(*logger_, "Name cannot start or end with spaces");
    return false;
  }
  if (!name.empty() && name.front() == '_') {
    LogError(*logger_, "Name cannot start with underscore");
    return false;
  }
  return true;
}

bool EditorReporter::IsValidName(const std::string& name) const {
  if (!IsValidStart(name)) return false;
  if (name.size() > kMaxNameLength) {
    LogError(*logger_, "Name length cannot exceed 100 characters");
    return false;
  }
  return true;
}

bool EditorReporter::IsValidAttributeName(const std::string& name) const {
  if (!IsValidStart(name)) return false;
  if (name.size() > kMaxAttributeNameLength) {
    LogError(*logger_, "Name length cannot exceed 32 characters");
    return false;
  }
  if (!std::regex_match(name, AlphaNumeric())) {
    LogError(*logger_, "Name Must be alphanumeric or contain only '_'");
    return false;
  }
  return true;
}

void EditorReporter::StartTrace(const std::string& traceName) {
  if (!enabled_) return;
  if (!IsValidName(traceName)) {
    LogError(*logger_, "Invalid trace name: " + traceName);
    return;
  }
  if (!activeTraces_.insert(traceName).second)
    LogWarning(*logger_, "Trace with name '" + traceName + "' is already active.");
}

void EditorReporter::StopTrace(const std::string& traceName) {
  if (!enabled_) return;
  if (activeTraces_.erase(traceName) == 0)
    LogWarning(*logger_, "No active trace with name '" + traceName + "' to stop.");
}

void EditorReporter::SetAttribute(const std::string& traceName, const std::string& attributeName,
                                  const std::string& attributeValue) {
  if (!enabled_) return;
  if (!IsValidAttributeName(attributeName)) {
    LogError(*logger_, "Invalid attribute name '" + attributeName + "'.");
  } else if (!IsValidName(attributeValue)) {
    LogError(*logger_, "Invalid attribute value '" + attributeValue + "'.");
  } else if (!activeTraces_.contains(traceName)) {
    LogWarning(*logger_, "Cannot set attribute. No active trace with name '" + traceName + "'.");
  }
}

void EditorReporter::SetMetric(const std::string& traceName, const std::string& metricName, std::int64_t) {
  if (!enabled_) return;
  if (!IsValidName(metricName)) {
    LogError(*logger_, "Invalid metric name '" + metricName + "'.");
  } else if (!activeTraces_.contains(traceName)) {
    LogWarning(*logger_, "Cannot set metric. No active trace with name '" + traceName + "'.");
  }
}

}  // namespace Calmorren::Telemetry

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
  Write(logger_->Info(), "Editor Reporter initialized");
}

void EditorReporter::SetEnabled(bool enable) {
  Write(logger_->Info(), Format("Editor Reporter SetEnabled({0})", enable));
  enabled_ = enable;
}

bool EditorReporter::IsValidStart(const std::string& name) const {
  if (!name.empty() && (IsBlank(name.front()) || IsBlank(name.back()))) {
    Write(logger_->Error(), "Name cannot start or end with spaces");
    return false;
  }
  if (!name.empty() && name.front() == '_') {
    Write(logger_->Error(), "Name cannot start with underscore");
    return false;
  }
  return true;
}

bool EditorReporter::IsValidName(const std::string& name) const {
  if (!IsValidStart(name)) return false;
  if (name.size() > kMaxNameLength) {
    Write(logger_->Error(), "Name length cannot exceed 100 characters");
    return false;
  }
  return true;
}

bool EditorReporter::IsValidAttributeName(const std::string& name) const {
  if (!IsValidStart(name)) return false;
  if (name.size() > kMaxAttributeNameLength) {
    Write(logger_->Error(), "Name length cannot exceed 32 characters");
    return false;
  }
  if (!std::regex_match(name, AlphaNumeric())) {
    Write(logger_->Error(), "Name Must be alphanumeric or contain only '_'");
    return false;
  }
  return true;
}

void EditorReporter::StartTrace(const std::string& traceName) {
  if (!enabled_) return;
  if (!IsValidName(traceName)) {
    Write(logger_->Error(), "Invalid trace name: " + traceName);
    return;
  }
  if (!activeTraces_.insert(traceName).second)
    Write(logger_->Warning(), "Trace with name '" + traceName + "' is already active.");
}

void EditorReporter::StopTrace(const std::string& traceName) {
  if (!enabled_) return;
  if (activeTraces_.erase(traceName) == 0)
    Write(logger_->Warning(), "No active trace with name '" + traceName + "' to stop.");
}

void EditorReporter::SetAttribute(const std::string& traceName, const std::string& attributeName,
                                  const std::string& attributeValue) {
  if (!enabled_) return;
  if (!IsValidAttributeName(attributeName)) {
    Write(logger_->Error(), "Invalid attribute name '" + attributeName + "'.");
  } else if (!IsValidName(attributeValue)) {
    Write(logger_->Error(), "Invalid attribute value '" + attributeValue + "'.");
  } else if (!activeTraces_.contains(traceName)) {
    Write(logger_->Warning(), "Cannot set attribute. No active trace with name '" + traceName + "'.");
  }
}

void EditorReporter::SetMetric(const std::string& traceName, const std::string& metricName, std::int64_t) {
  if (!enabled_) return;
  if (!IsValidName(metricName)) {
    Write(logger_->Error(), "Invalid metric name '" + metricName + "'.");
  } else if (!activeTraces_.contains(traceName)) {
    Write(logger_->Warning(), "Cannot set metric. No active trace with name '" + traceName + "'.");
  }
}

}  // namespace Calmorren::Telemetry

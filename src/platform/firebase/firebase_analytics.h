#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/async/completion_source.h"
#include "engine/async/task.h"
#include "platform/firebase/call_log.h"

namespace platform::firebase {

enum class DependencyStatus { Available, UnavailableDisabled, UnavailableMissing, UnavailableOther };

struct Parameter {
  std::string name;
  std::variant<std::string, std::int64_t, double> value;
  bool operator==(const Parameter&) const = default;
};

// The desktop stand-in of the analytics SDK: it answers the dependency check
// with the status it was given (or throws the given error) and records every
// other call.
class FirebaseAnalytics {
 public:
  engine::Task<DependencyStatus> CheckAndFixDependenciesAsync();
  void SetAnalyticsCollectionEnabled(bool enabled);
  void LogEvent(const std::string& name);
  void LogEvent(const std::string& name, const std::vector<Parameter>& parameters);
  void SetUserProperty(const std::string& name, const std::string& value);

  // What the next dependency checks answer; a non-empty failure makes them throw.
  void SetDependencyStatus(DependencyStatus status) { status_ = status; }
  void SetDependencyCheckFailure(std::string what) { failure_ = std::move(what); }
  // Keeps the next checks pending until released, as a slow device would.
  void HoldDependencyCheck() { held_.emplace(); }
  void ReleaseDependencyCheck();

  struct LoggedEvent {
    std::string name;
    std::vector<Parameter> parameters;
    bool operator==(const LoggedEvent&) const = default;
  };
  [[nodiscard]] const std::vector<LoggedEvent>& loggedEvents() const { return events_; }
  [[nodiscard]] CallLog& calls() { return calls_; }
  [[nodiscard]] const CallLog& calls() const { return calls_; }

 private:
  DependencyStatus status_ = DependencyStatus::Available;
  std::string failure_;
  std::optional<engine::TaskCompletionSource<>> held_;
  std::vector<LoggedEvent> events_;
  CallLog calls_;
};

}  // namespace platform::firebase

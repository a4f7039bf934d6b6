/*
 * Answers the dependency check from preset values and turns the other calls into lines of the call
 * log. An event is kept twice, as a readable line and as typed values, so its parameters can be
 * compared without parsing text.
 */
#include "platform/firebase/firebase_analytics.h"

#include <iterator>
#include <stdexcept>

#include <fmt/format.h>

namespace platform::firebase {

namespace {
// Appended in place: every event of the game passes here, and a text per
// parameter cost an allocation or two each.
void AppendText(std::string& line, const Parameter& parameter) {
  // Text is quoted and numbers are bare, so the string 3 reads level="3" and the integer 3 reads
  // level=3.
  std::visit(
      [&](const auto& value) {
        if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::string>)
          fmt::format_to(std::back_inserter(line), " {}=\"{}\"", parameter.name, value);
        else
          fmt::format_to(std::back_inserter(line), " {}={}", parameter.name, value);
      },
      parameter.value);
}
}  // namespace

engine::Task<DependencyStatus> FirebaseAnalytics::CheckAndFixDependenciesAsync() {
  calls_.Add("CheckAndFixDependenciesAsync");
  if (held_) co_await held_->GetTask();
  // Failure and status are read after the wait, so values set while the check is held still count;
  // a failure wins over the status.
  if (!failure_.empty()) throw std::runtime_error(failure_);
  co_return status_;
}

void FirebaseAnalytics::ReleaseDependencyCheck() {
  if (!held_) return;
  const engine::TaskCompletionSource<> held = *held_;
  // Cleared before the result is set, so whatever then resumes finds no hold and may place a new
  // one.
  held_.reset();
  held.TrySetResult();
}

void FirebaseAnalytics::SetAnalyticsCollectionEnabled(bool enabled) {
  calls_.Add(fmt::format("SetAnalyticsCollectionEnabled {}", enabled));
}

void FirebaseAnalytics::LogEvent(const std::string& name) { LogEvent(name, {}); }

void FirebaseAnalytics::LogEvent(const std::string& name, const std::vector<Parameter>& parameters) {
  std::string line = "LogEvent " + name;
  for (const Parameter& parameter : parameters) AppendText(line, parameter);
  calls_.Add(std::move(line));
  events_.push_back({name, parameters});
}

void FirebaseAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
  calls_.Add(fmt::format("SetUserProperty {}=\"{}\"", name, value));
}

}  // namespace platform::firebase

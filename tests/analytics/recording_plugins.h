/*
 * Provides one recording plug-in for each stage of the analytics pipeline: sink, decorator,
 * preprocessor and postprocessor. They append to a Visits list owned by the test, so several
 * plug-ins sharing it reveal their relative order. Failures and edits can be switched on to see
 * how the pipeline reacts.
 */
#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "analytics/api/analytics_plugins.h"
#include "analytics/api/i_analytics.h"

namespace Calmorren::Analytics::testing {

// Every plug-in call as "<label>:<event name>", in call order.
using Visits = std::vector<std::string>;

// One recording plug-in class per kind and label, so that the
// unique-by-type rule sees distinct types.
template <int Tag>
class RecordingSink final : public IAnalyticsSink {
 public:
  // Keeps a reference to the list, not a copy, so the list must outlive the plug-in. With fails
  // set, both Initialize and SendEvent throw.
  RecordingSink(Visits& visits, std::string label, bool fails = false)
      : visits_(visits), label_(std::move(label)), fails_(fails) {}
  void Initialize() override {
    visits_.push_back(label_ + ":init");
    if (fails_) throw std::runtime_error(label_ + " cannot start");
  }
  // Records the visit and the event before throwing, so a failing sink still shows that it was
  // reached.
  void SendEvent(AnalyticsEvent& e) override {
    visits_.push_back(label_ + ":" + e.Name);
    events.push_back(AnalyticsEventProxy(e));
    if (fails_) throw std::runtime_error(label_ + " failed");
  }
  std::vector<AnalyticsEventProxy> events;

 private:
  Visits& visits_;
  std::string label_;
  bool fails_;
};

template <int Tag>
class RecordingDecorator final : public IAnalyticsDecorator {
 public:
  RecordingDecorator(Visits& visits, std::string label, bool fails = false)
      : visits_(visits), label_(std::move(label)), fails_(fails) {}
  // The visit is noted first, so a throw does not hide it.
  void DecorateEvent(AnalyticsEvent& e) override {
    visits_.push_back(label_ + ":" + e.Name);
    if (fails_) throw std::runtime_error(label_ + " failed");
  }

 private:
  Visits& visits_;
  std::string label_;
  bool fails_;
};

template <int Tag>
class RecordingPreprocessor final : public IAnalyticsPreprocessor {
 public:
  RecordingPreprocessor(Visits& visits, std::string label, std::function<void(AnalyticsEvent&)> edit = {})
      : visits_(visits), label_(std::move(label)), edit_(std::move(edit)) {}
  // Logs the name as it was on arrival; an edit that renames the event shows up in later stages.
  // An empty function means record and nothing more.
  void ProcessEvent(AnalyticsEvent& e) override {
    visits_.push_back(label_ + ":" + e.Name);
    if (edit_) edit_(e);
  }

 private:
  Visits& visits_;
  std::string label_;
  std::function<void(AnalyticsEvent&)> edit_;
};

template <int Tag>
class RecordingPostprocessor final : public IAnalyticsPostprocessor {
 public:
  RecordingPostprocessor(Visits& visits, std::string label, std::function<void(AnalyticsEvent&, IAnalytics&)> act = {})
      : visits_(visits), label_(std::move(label)), act_(std::move(act)) {}
  // The action also receives the analytics object, so a test can send further events from inside
  // processing.
  void ProcessEvent(AnalyticsEvent& e, IAnalytics& analytics) override {
    visits_.push_back(label_ + ":" + e.Name);
    if (act_) act_(e, analytics);
  }

 private:
  Visits& visits_;
  std::string label_;
  std::function<void(AnalyticsEvent&, IAnalytics&)> act_;
};

}  // namespace Calmorren::Analytics::testing

/*
 * Stands in for the analytics service in tests: SendEvent copies each event's name and a few
 * chosen payload members into a public list, in sending order, and the set-up calls do nothing.
 */
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "analytics/api/i_analytics.h"

namespace device::testing {

// Keeps the name and text payload members of every event sent.
class RecordingAnalytics final : public Calmorren::Analytics::IAnalytics {
 public:
  struct Sent {
    std::string name;
    std::map<std::string, std::optional<std::string>> payload;
  };

  // There is no counter to return by reference, so code that asks for one ends in an exception
  // instead of going on with a made-up value.
  Calmorren::Analytics::IEventCounter& EventCounter() override { throw std::logic_error("not used"); }
  void Init() override {}
  void SendEvent(Calmorren::Analytics::AnalyticsEvent& event) override {
    // Three outcomes stay apart for each key: an absent member gets no map entry, a member that
    // isn't text gets an entry holding nullopt, and text is copied. A numeric "type" is thus
    // recorded as present but empty. Payload members outside this list are dropped, so a test that
    // needs another one must add its key here.
    Sent sent{event.Name, {}};
    if (event.Payload) {
      for (const auto& key : {"type", "tcstring", "template_id"}) {
        if (const auto* value = event.Payload->Find(key)) {
          const auto* text = std::get_if<std::string>(value);
          sent.payload[key] = text ? std::optional<std::string>(*text) : std::nullopt;
        }
      }
    }
    events.push_back(std::move(sent));
  }
  void AddDecorators(const std::vector<std::shared_ptr<Calmorren::Analytics::IAnalyticsDecorator>>&,
                     const std::vector<std::string>&) override {}
  void AddSinks(const std::vector<std::shared_ptr<Calmorren::Analytics::IAnalyticsSink>>&,
                const std::vector<std::string>&) override {}
  void AddPreprocessors(const std::vector<std::shared_ptr<Calmorren::Analytics::IAnalyticsPreprocessor>>&,
                        const std::vector<std::string>&) override {}
  void AddPostprocessors(const std::vector<std::shared_ptr<Calmorren::Analytics::IAnalyticsPostprocessor>>&,
                         const std::vector<std::string>&) override {}

  [[nodiscard]] std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& e : events) names.push_back(e.name);
    return names;
  }

  std::vector<Sent> events;
};

}  // namespace device::testing

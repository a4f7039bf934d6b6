#include "platform/mediation/max_scenario.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

namespace platform::mediation {
namespace {

using Json = nlohmann::json;

template <class T>
void Read(const Json& object, const char* key, T& out) {
  const auto it = object.find(key);
  if (it == object.end()) return;
  try {
    out = it->get<T>();
  } catch (const Json::exception&) {
    throw std::invalid_argument(std::string("ad scenario: \"") + key + "\" has the wrong type");
  }
}

MaxAdOutcome ReadOutcome(const Json& object, MaxAdOutcome outcome) {
  if (!object.is_object()) throw std::invalid_argument("ad scenario: an outcome must be an object");
  Read(object, "fill", outcome.Fill);
  Read(object, "network", outcome.NetworkName);
  Read(object, "revenue", outcome.Revenue);
  Read(object, "creative_id", outcome.CreativeId);
  Read(object, "click", outcome.Click);
  return outcome;
}

}  // namespace

const MaxAdOutcome& MaxScenario::OutcomeOf(const std::string& adUnitId) const {
  const auto it = AdUnits.find(adUnitId);
  return it != AdUnits.end() ? it->second : Default;
}

MaxScenario MaxScenario::Parse(std::string_view json) {
  const Json document = Json::parse(json, nullptr, false);
  if (!document.is_object()) throw std::invalid_argument("ad scenario: not a JSON object");
  MaxScenario scenario;
  if (const auto init = document.find("init_latency"); init != document.end()) {
    if (init->is_null())
      scenario.InitLatency.reset();
    else
      Read(document, "init_latency", scenario.InitLatency.emplace());
  }
  Read(document, "load_latency", scenario.LoadLatency);
  Read(document, "show_seconds", scenario.ShowSeconds);
  Read(document, "rewarded_close_after", scenario.RewardedCloseAfter);
  Read(document, "expiry_seconds", scenario.ExpirySeconds);
  Read(document, "banner_refresh_seconds", scenario.BannerRefreshSeconds);
  if (const auto tablet = document.find("tablet"); tablet != document.end() && !tablet->is_null())
    Read(document, "tablet", scenario.Tablet.emplace());
  if (const auto fallback = document.find("default"); fallback != document.end())
    scenario.Default = ReadOutcome(*fallback, scenario.Default);
  if (const auto units = document.find("ad_units"); units != document.end()) {
    if (!units->is_object()) throw std::invalid_argument("ad scenario: \"ad_units\" must be an object");
    for (const auto& [id, outcome] : units->items()) scenario.AdUnits[id] = ReadOutcome(outcome, scenario.Default);
  }
  return scenario;
}

}  // namespace platform::mediation

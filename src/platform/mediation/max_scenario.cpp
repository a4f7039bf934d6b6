/*
 * Turns a JSON ad script into a MaxScenario and finds the outcome for an ad unit. Parse starts
 * from the struct's defaults, and the small readers overwrite a field only when its key is
 * present, so a script names just what it changes. The default outcome is read before the per-unit
 * ones because each unit starts as a copy of it. A refused value throws std::invalid_argument, so
 * the caller never receives a half-read scenario; keys the code does not look for are ignored.
 */
#include "platform/mediation/max_scenario.h"

#include <cmath>
#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace platform::mediation {
namespace {

using Json = nlohmann::json;

// What a scenario may ask for: enough for any script, little enough that
// the game still plays (a frame between callbacks at least, a countdown a
// player can wait out, ids and names of sensible lengths).
constexpr double kMinLatency = 0.01;
constexpr double kMaxLatency = 60;
constexpr double kMinShowSeconds = 0.1;
constexpr double kMaxShowSeconds = 300;
// Lower bound, in seconds, shared by the expiry and the banner refresh.
constexpr double kMinPeriod = 1;
constexpr double kMaxExpiry = 86400;
constexpr double kMaxBannerRefresh = 3600;
constexpr double kMaxRevenue = 100;
constexpr std::size_t kMaxText = 256;
constexpr std::size_t kMaxAdUnits = 256;

[[noreturn]] void Refuse(const std::string& member, const std::string& what) {
  throw std::invalid_argument("ad scenario: \"" + member + "\" " + what);
}

// An absent key leaves out untouched, which is how defaults survive. For the types read here a
// JSON null counts as a wrong type, not as absent.
template <class T>
void Read(const Json& object, const std::string& key, T& out) {
  const auto it = object.find(key);
  if (it == object.end()) return;
  try {
    out = it->get<T>();
  } catch (const Json::exception&) {
    Refuse(key, "has the wrong type");
  }
}

// A number of `key` in [min, max].
void ReadIn(const Json& object, const std::string& key, double& out, double min, double max) {
  Read(object, key, out);
  // Also runs when the key is absent, so a default must lie within its own range. Both bounds are
  // allowed; isfinite is needed because NaN compares false with either.
  if (!std::isfinite(out) || out < min || out > max) Refuse(key, fmt::format("must be between {} and {}", min, max));
}

void ReadText(const Json& object, const std::string& key, std::string& out) {
  Read(object, key, out);
  if (out.size() > kMaxText) Refuse(key, fmt::format("is longer than {} characters", kMaxText));
}

// The outcome passed in is a copy that supplies whatever the object omits: with a base revenue of
// 0.05, {"fill": false} gives no fill and still 0.05.
MaxAdOutcome ReadOutcome(const Json& object, MaxAdOutcome outcome) {
  if (!object.is_object()) throw std::invalid_argument("ad scenario: an outcome must be an object");
  Read(object, "fill", outcome.Fill);
  ReadText(object, "network", outcome.NetworkName);
  ReadIn(object, "revenue", outcome.Revenue, 0, kMaxRevenue);
  ReadText(object, "creative_id", outcome.CreativeId);
  Read(object, "click", outcome.Click);
  return outcome;
}

}  // namespace

// The reference points into this scenario, so it must not outlive it.
const MaxAdOutcome& MaxScenario::OutcomeOf(const std::string& adUnitId) const {
  const auto it = AdUnits.find(adUnitId);
  return it != AdUnits.end() ? it->second : Default;
}

MaxScenario MaxScenario::Parse(std::string_view json) {
  // With exceptions off, malformed text gives a discarded value, which fails the object check just
  // as an array would.
  const Json document = Json::parse(json, nullptr, false);
  if (!document.is_object()) throw std::invalid_argument("ad scenario: not a JSON object");
  MaxScenario scenario;
  // Absent keeps 0.5, null clears the latency, and a number replaces it.
  if (const auto init = document.find("init_latency"); init != document.end()) {
    if (init->is_null())
      scenario.InitLatency.reset();
    else
      ReadIn(document, "init_latency", scenario.InitLatency.emplace(), kMinLatency, kMaxLatency);
  }
  ReadIn(document, "load_latency", scenario.LoadLatency, kMinLatency, kMaxLatency);
  ReadIn(document, "show_seconds", scenario.ShowSeconds, kMinShowSeconds, kMaxShowSeconds);
  ReadIn(document, "rewarded_close_after", scenario.RewardedCloseAfter, 0, kMaxShowSeconds);
  ReadIn(document, "expiry_seconds", scenario.ExpirySeconds, kMinPeriod, kMaxExpiry);
  ReadIn(document, "banner_refresh_seconds", scenario.BannerRefreshSeconds, kMinPeriod, kMaxBannerRefresh);
  if (const auto tablet = document.find("tablet"); tablet != document.end() && !tablet->is_null())
    Read(document, "tablet", scenario.Tablet.emplace());
  if (const auto fallback = document.find("default"); fallback != document.end())
    scenario.Default = ReadOutcome(*fallback, scenario.Default);
  if (const auto units = document.find("ad_units"); units != document.end()) {
    if (!units->is_object()) Refuse("ad_units", "must be an object");
    if (units->size() > kMaxAdUnits) Refuse("ad_units", fmt::format("has more than {} ad units", kMaxAdUnits));
    for (const auto& [id, outcome] : units->items()) {
      if (id.size() > kMaxText)
        Refuse("ad_units", fmt::format("has an ad unit id longer than {} characters", kMaxText));
      scenario.AdUnits[id] = ReadOutcome(outcome, scenario.Default);
    }
  }
  return scenario;
}

}  // namespace platform::mediation

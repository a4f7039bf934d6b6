#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace platform::mediation {

// What the stand-in's network answers for one ad unit. Its price, as a CPM,
// is Revenue * 1000: a floor above it gets no fill.
struct MaxAdOutcome {
  bool Fill = true;
  std::string NetworkName = "AppLovin";
  double Revenue = 0.01;
  std::string CreativeId = "desktop_creative";
  // The show reports a click.
  bool Click = false;
};

// The stand-in mediation's script: latencies and durations in seconds of
// real time, and the outcome of each ad unit (Default for the others).
struct MaxScenario {
  static constexpr const char* kResourceName = "MaxScenario";

  // From initialisation to OnSdkInitializedEvent; none: the callback never
  // comes.
  std::optional<double> InitLatency = 0.5;
  // From a load to its answer, and from a show to its first callback.
  double LoadLatency = 0.5;
  // A full-screen ad's countdown; a headless show closes itself at its end.
  double ShowSeconds = 5;
  // When a rewarded video may be closed (forfeiting the reward before the
  // countdown ends).
  double RewardedCloseAfter = 2;
  // How long a loaded ad stays ready.
  double ExpirySeconds = 3600;
  double BannerRefreshSeconds = 30;
  // None: a tablet when the screen's short side is at least 1200 pixels.
  std::optional<bool> Tablet;
  MaxAdOutcome Default;
  std::map<std::string, MaxAdOutcome> AdUnits;

  [[nodiscard]] const MaxAdOutcome& OutcomeOf(const std::string& adUnitId) const;

  // Reads a scenario document; absent keys keep the defaults above. Throws
  // std::invalid_argument naming what is wrong.
  static MaxScenario Parse(std::string_view json);
};

}  // namespace platform::mediation

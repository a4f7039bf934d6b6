// The ads SDK's per-show and per-load work: one interstitial pacing check
// over a placement with frequency, newcomers and CPM rules, and one
// waterfall pass of a slot of 30 units that all fail. Reports allocations
// per operation too.

#include <benchmark/benchmark.h>

#include <string>

#include "ads/providers/providers_fixture.h"
#include "allocation_counter.h"

namespace {

// The document builder and the failure loop of the waterfall benchmark both take this count, so a
// pass gets one failure per configured unit. The benchmark's name spells out 30 as well and does
// not follow a change here.
constexpr int kWaterfallUnits = 30;

// The facade started with the dummy provider, the SDK logging at its
// default level.
struct Sdk : ads::testing::ProvidersFixture {
  explicit Sdk(const std::string& document) {
    Start(document);
    Calmorren::Logging::LoggerFactory::Default().Settings().SetLogLevel(Calmorren::Logging::LogLevel::Error);
  }
};

// The outer "and" holds a single "or" group, which joins a time rule and a counter rule. The key
// "levels" must match the name that BM_InterstitialPacingCheck registers its counter under.
const char* kPacedPlacement = R"({"ad_remote_config":{
  "newcomers_cpm_restrictions":{"initial_floor":10,"static_decrease":1,"multiplier_decrease":0.5,
                                "applies_for_first_n_ad_checks":3},
  "placements":{"game_end_win":{"interstitial_probability":1,"interstitial":{
    "newcomers_restrictions":{"block_first_impressions":0},
    "impression_restrictions":{"min_cpm_value":1},
    "ad_frequency_restrictions":{"operator":"and","rules":[
      {"operator":"or","rules":[
        {"type":"time_based","min_time_between_interstitials":30,"min_time_multiplier":1.5,"min_time_max_value":120},
        {"type":"custom","key":"levels","min_count_between_interstitials":2}]}]}}}}}})";

std::string WaterfallDocument() {
  std::string units;
  for (int i = 0; i < kWaterfallUnits; ++i) {
    // The comma goes in front of each unit but the first, so the JSON array has no trailing one.
    // The ids run from "unit-0" to "unit-29".
    if (i > 0) units += ',';
    units += R"({"adunit":{"mediation":"dummy","android_adunit_id":"unit-)" + std::to_string(i) +
             R"("},"cpm_floor":{"waterfall":{"lines":[{"type":"fixed","value":5},{"type":"multiplier","value":2}]}}})";
  }
  // The tail closes the array and the five objects that the prefix opens, so another level in the
  // prefix needs another brace here.
  return R"({"ad_remote_config":{"interstitial_adslots":{"adslots":{"main":{"adunits":[)" + units + "]}}}}}";
}

void BM_InterstitialPacingCheck(benchmark::State& state) {
  Sdk sdk(kPacedPlacement);
  int levels = 0;
  // The lambda reads `levels` by reference, so the increment in the loop changes the counter
  // without registering it again.
  sdk.manager.RegisterCustomCounter("levels", [&levels] { return levels; });
  sdk.manager.ConfigManager().InterstitialShown("game_end_win", "AppLovin");
  auto& pacing = sdk.manager.ConfigManager();
  std::size_t allocations = 0;
  for (auto _ : state) {
    ++levels;
    const std::size_t before = bench::Allocations();
    benchmark::DoNotOptimize(pacing.CheckIfInterstitialAvailableForPlacement("game_end_win", nullptr));
    // This is overwritten on each iteration, so the reported counter is that of the last check and
    // not a mean.
    allocations = bench::Allocations() - before;
    state.PauseTiming();
    // Clearing the recorded events keeps the list from growing over the run. It happens after the
    // allocation reading and with the timer paused, so it touches neither figure.
    sdk.analytics->events.clear();
    state.ResumeTiming();
  }
  state.counters["allocations"] = static_cast<double>(allocations);
}

void BM_WaterfallPassOf30Units(benchmark::State& state) {
  Sdk sdk(WaterfallDocument());
  const auto slot = sdk.InterstitialSlot("main");
  std::size_t allocations = 0;
  for (auto _ : state) {
    const std::size_t before = bench::Allocations();
    slot->Load();
    // Load() starts the pass and this loop reports the failures, so both the time and the
    // allocation count cover the whole pass, not a single unit.
    for (int i = 0; i < kWaterfallUnits; ++i) sdk.dummy->DebugFailToLoad(ads::AdFormat::Interstitial);
    allocations = bench::Allocations() - before;
    state.PauseTiming();
    sdk.analytics->events.clear();
    state.ResumeTiming();
  }
  state.counters["allocations"] = static_cast<double>(allocations);
  state.counters["units"] = kWaterfallUnits;
}

BENCHMARK(BM_InterstitialPacingCheck)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WaterfallPassOf30Units)->Unit(benchmark::kMicrosecond);

}  // namespace

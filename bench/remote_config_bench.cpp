// Processing configuration documents: the built-in one (what every start
// does) and a 1 MB fetched one. Reports allocations per document too.

#include <benchmark/benchmark.h>

#include <string>

#include "allocation_counter.h"
#include "backend/remoteconfig/remote_config_processor.h"
#include "backend/remoteconfig/test_records.h"
#include "foundation/resource_text.h"

namespace {

using namespace Calmorren;

// Adds the coins_for_wins config to the test registry, under the same key whose section
// OneMegabyteDocument enlarges.
std::shared_ptr<RemoteConfig::RemoteConfigRegistry> Registry() {
  auto registry = RemoteConfig::Testing::MakeRegistry();
  registry->Register<RemoteConfig::Testing::CoinsForWinsConfig>("coins_for_wins");
  return registry;
}

// The built-in document with a coins-for-wins schema grown to about 1 MB.
std::string OneMegabyteDocument() {
  // Each entry spans ten levels, 1 to 10, then 11 to 20, with coin quantities cycling through 11,
  // 21, 31, 41, 51. Entries are added until the text reaches a million bytes.
  std::string ranges;
  for (int level = 1; ranges.size() < 1'000'000; level += 10) {
    if (!ranges.empty()) ranges += ',';
    ranges += R"({"from":)" + std::to_string(level) + R"(,"to":)" + std::to_string(level + 9) +
              R"(,"multiplier":1,"reward":[{"reward_type":"coins","quantity":)" + std::to_string(level % 50 + 10) +
              R"(},{"reward_type":"chest","quantity":1,"content":[{"reward_type":"undo","quantity":1}]}]})";
  }
  std::string document = *Data::LoadResourceText("RemoteConfig");
  const std::string key = R"("coins_for_wins": {)";
  // The search for "configs" starts at the section found here, so an earlier section's key is not
  // matched. The replaced span ends just before that key, which keeps the section's configs. The
  // key text must match the resource's spacing exactly; if it is absent, replace throws.
  const std::size_t start = document.find(key);
  const std::size_t end = document.find(R"("configs")", start);
  document.replace(start, end - start, R"("coins_for_wins": {"schema": [)" + ranges + "]},\n  ");
  return document;
}

// The processor and registry are built once, outside the timing. The allocation figure is that of
// the last iteration, not an average, and is taken before the result is checked or destroyed.
void Process(benchmark::State& state, const std::string& document) {
  const RemoteConfig::RemoteConfigProcessor processor(Registry());
  std::size_t allocations = 0;
  for (auto _ : state) {
    const std::size_t before = bench::Allocations();
    auto result = processor.ProcessConfigs(document, true);
    allocations = bench::Allocations() - before;
    if (result.IsError()) state.SkipWithError(result.ErrorMessage->c_str());
    benchmark::DoNotOptimize(result);
  }
  state.counters["allocations"] = static_cast<double>(allocations);
  state.counters["bytes"] = static_cast<double>(document.size());
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * document.size()));
}

// The loaded text is a temporary that lives until Process returns, so the reference stays valid
// and loading is not timed.
void BM_ProcessBuiltInDocument(benchmark::State& state) { Process(state, *Data::LoadResourceText("RemoteConfig")); }
void BM_ProcessOneMegabyteDocument(benchmark::State& state) { Process(state, OneMegabyteDocument()); }

BENCHMARK(BM_ProcessBuiltInDocument)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ProcessOneMegabyteDocument)->Unit(benchmark::kMillisecond);

}  // namespace

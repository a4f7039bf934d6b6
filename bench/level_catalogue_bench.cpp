// The level catalogue over many level assets: listing them once at start-up
// and finding the next level's asset, which the game does on every level.
#include <malloc.h>

#include <cstddef>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "engine/assets/addressables.h"
#include "engine/runtime/player_loop.h"
#include "level/addressables_chapter_service.h"
#include "puzzle/presenter/gameplay_prefab_handles.h"
#include "support/fixed_user_progression.h"

namespace {

std::shared_ptr<engine::ResourceLocator> Locations(int count) {
  auto locator = std::make_shared<engine::ResourceLocator>("bench");
  for (int n = 1; n <= count; ++n) {
    // Integer division groups the levels by hundreds: levels 1 to 99 land in Chapter_0, and level
    // 150 becomes Chapter_1/Level_150.
    const std::string key =
        "Assets/Game/Levels/Chapter_" + std::to_string(n / 100) + "/Level_" + std::to_string(n) + ".asset";
    locator->Add(engine::ResourceLocation{key, key, "LevelAsset", {"Level"}});
  }
  return locator;
}

void BM_CatalogueInitialize(benchmark::State& state) {
  engine::PlayerLoop loop;
  auto& addressables = loop.Service<engine::Addressables>();
  addressables.AddResourceLocator(Locations(static_cast<int>(state.range(0))));
  // Read after the locator is filled, so the heap taken by the locations themselves stays out of
  // the difference.
  const std::size_t heapBefore = mallinfo2().uordblks;
  level::AddressablesChapterService service(addressables, std::make_shared<test_support::FixedUserProgression>(),
                                            puzzle::ShippedLevelValidator());
  // This first call is untimed and fills the service for the heap reading. The loop then times
  // Initialize on a service that has already been initialised, on the same set of locations.
  service.Initialize();
  // The catalogue's own memory: its location list and key index.
  state.counters["heap_bytes"] = static_cast<double>(mallinfo2().uordblks - heapBefore);
  for (auto _ : state) {
    service.Initialize();
    benchmark::DoNotOptimize(service.TotalLevelCount());
  }
}
BENCHMARK(BM_CatalogueInitialize)->Arg(150)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_CatalogueNextLevelLookup(benchmark::State& state) {
  engine::PlayerLoop loop;
  auto& addressables = loop.Service<engine::Addressables>();
  addressables.AddResourceLocator(Locations(static_cast<int>(state.range(0))));
  auto progression = std::make_shared<test_support::FixedUserProgression>();
  level::AddressablesChapterService service(addressables, progression, puzzle::ShippedLevelValidator());
  service.Initialize();
  for (auto _ : state) {
    // The step of 7919 shares no factor with 150 or 10000, so the level jumps about and takes each
    // value from 0 to count - 1 once before any repeats. With 150 levels, starting from 0, it goes
    // 119, 88, 57. A new count in Arg should keep this property, or the lookups will cover only
    // some of the levels.
    progression->realLevel = (progression->realLevel + 7919) % static_cast<int>(state.range(0));
    benchmark::DoNotOptimize(service.HasConfigForNextLevel());
  }
}
BENCHMARK(BM_CatalogueNextLevelLookup)->Arg(150)->Arg(10000);

}  // namespace

// FetchCatalog of the host purchasing facade over a 200-item catalogue whose
// pictures the local backend serves: cold (empty picture cache, every
// picture downloaded and written) and warm (every picture in the cache),
// with the index writes of one fetch.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "backend/test_backend.h"
#include "engine/prefs/atomic_file.h"
#include "engine/prefs/scoped_data_folder.h"
#include "engine/runtime/player_loop.h"
#include "foundation/lifecycle/system_date_time_provider.h"
#include "foundation/persistent_data_source.h"
#include "shop/purchasing/host_purchasing_doubles.h"
#include "shop/purchasing/host_purchasing_manager.h"
#include "shop/purchasing/purchasing_constants.h"

namespace {

using namespace Calmorren::Purchasing;
using Calmorren::Purchasing::testing::RecordingPurchaseFlow;
using Calmorren::Purchasing::testing::ScriptedCatalogProvider;

constexpr int kItems = 200;

// kItems store-priced items in 10 sections, each with its own picture URL.
std::shared_ptr<const Calmorren::LiveOps::Shop> Catalogue(const glimo::backend::TestBackend& backend) {
  auto shop = std::make_shared<Calmorren::LiveOps::Shop>();
  for (int n = 0; n < kItems; ++n) {
    Calmorren::LiveOps::ShopItem item;
    item.catalogProductId = static_cast<std::uint32_t>(n);
    item.shopOffer = Calmorren::Purchasing::testing::StoreOffer(n, "product." + std::to_string(n), 0.99);
    item.shopOffer->itemProduct = Calmorren::LiveOps::ItemProduct{};
    item.shopOffer->itemProduct->imageUrl = backend.Url("/liveops/files/coins.png?item=" + std::to_string(n));
    shop->sections["section." + std::to_string(n % 10)].items.push_back(std::move(item));
  }
  return shop;
}

// The facade over the real image cache and providers, counting index writes.
struct Purchasing {
  explicit Purchasing(std::shared_ptr<const Calmorren::LiveOps::Shop> shop) {
    catalogue->answer = ShopConfigurationResponse{{std::move(shop), true}};
    indexWrites = index->Updated().Subscribe([this](const auto&) { ++writes; });
  }
  std::shared_ptr<Calmorren::Data::PersistentDataSource<ShopItemTextureCacheIndex>> index =
      std::make_shared<Calmorren::Data::PersistentDataSource<ShopItemTextureCacheIndex>>(
          PurchasingConstants::AssetsCacheIndexPath, ShopItemTextureCacheIndex{});
  std::shared_ptr<ShopItemTextureCache> cache = std::make_shared<ShopItemTextureCache>(
      std::make_shared<Calmorren::DateTimeProvider::SystemDateTimeProvider>(), ShopItemTextureCacheConfig{}, index);
  std::shared_ptr<ScriptedCatalogProvider> catalogue = std::make_shared<ScriptedCatalogProvider>();
  Calmorren::Host::Purchasing::PurchasingManager facade{
      std::make_shared<RecordingPurchaseFlow>(), catalogue,
      std::make_shared<CompositeShopItemTextureProvider>(
          std::vector<std::shared_ptr<IShopItemTextureProvider>>{std::make_shared<CachedShopItemTextureProvider>(cache),
                                                                 std::make_shared<ServerShopItemTextureProvider>()},
          cache)};
  engine::Subscription indexWrites;
  int writes = 0;
};

// Fetches and lets the index's delayed write happen. Each frame moves the
// loop on by the real time since the last one, as the game's loop does, so
// the index's write delay spans as many downloads as it does in the game.
bool Fetch(engine::PlayerLoop& loop, Purchasing& purchasing) {
  using Clock = std::chrono::steady_clock;
  const auto fetched = purchasing.facade.FetchCatalog();
  const Clock::time_point deadline = Clock::now() + std::chrono::seconds(60);
  for (Clock::time_point last = Clock::now(); !fetched.IsCompleted() && last < deadline;) {
    std::this_thread::sleep_for(std::chrono::microseconds(500));  // the backend's thread answers meanwhile
    const Clock::time_point now = Clock::now();
    loop.StepFrame(std::chrono::duration<double>(now - last).count());
    last = now;
  }
  loop.StepFrame(ShopItemTextureCache::kIndexSaveDelaySeconds);
  return fetched.IsCompleted() && fetched.Result().RequestWasSuccessful;
}

void BM_FetchCatalogCold(benchmark::State& state) {
  glimo::backend::TestBackend backend;
  engine::PlayerLoop loop;
  const auto shop = Catalogue(backend);
  double writes = 0;
  for (auto _ : state) {
    state.PauseTiming();
    {
      const engine::testing::ScopedDataFolder folder;
      Purchasing purchasing(shop);
      state.ResumeTiming();
      if (!Fetch(loop, purchasing)) state.SkipWithError("the fetch failed");
      state.PauseTiming();
      writes += purchasing.writes;
    }
    state.ResumeTiming();
  }
  state.counters["index_writes_per_fetch"] = writes / static_cast<double>(state.iterations());
}
BENCHMARK(BM_FetchCatalogCold)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

void BM_FetchCatalogWarm(benchmark::State& state) {
  glimo::backend::TestBackend backend;
  engine::PlayerLoop loop;
  const engine::testing::ScopedDataFolder folder;
  Purchasing purchasing(Catalogue(backend));
  if (!Fetch(loop, purchasing)) state.SkipWithError("the first fetch failed");
  const int coldWrites = purchasing.writes;
  for (auto _ : state) {
    if (!Fetch(loop, purchasing)) state.SkipWithError("the fetch failed");
  }
  state.counters["index_writes_per_fetch"] =
      static_cast<double>(purchasing.writes - coldWrites) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_FetchCatalogWarm)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

}  // namespace

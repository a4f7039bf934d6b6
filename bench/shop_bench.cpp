// Populating the game's shop screen over a 60-item catalogue (coin packs,
// bundles, the ad removal): a first population builds every section and
// card; a repopulation, as after every purchase, fills again the sections
// and cards the last one put aside. Counts the heap allocations and the
// growth of the scene's object count per population (a repopulation that
// reuses its cards leaves it unchanged).
#include <benchmark/benchmark.h>

#include "allocation_counter.h"
#include "app/states/glimo_shop_prefabs.h"
#include "engine/runtime/player_loop.h"
#include "engine/runtime/world.h"
#include "shop/flow/shop_controller.h"

namespace {

using Calmorren::LiveOps::ShopItem;
namespace ShopApi = Calmorren::Shop;

constexpr int kSections = 3;
constexpr int kItemsPerSection = 20;

ShopItem Item(std::uint32_t id, std::vector<std::pair<std::string, std::int64_t>> lines) {
  Calmorren::LiveOps::ShopOffer offer;
  offer.productId = id;
  offer.priceType = Calmorren::LiveOps::PriceType::PriceReal;
  offer.price = Calmorren::LiveOps::ShopItemPrice{"pack", 4.99};
  std::vector<Calmorren::LiveOps::CachedItemContent> content;
  for (auto& [type, quantity] : lines) {
    Calmorren::LiveOps::CachedItemContent line;
    line.itemType = std::move(type);
    line.quantity = quantity;
    content.push_back(std::move(line));
  }
  offer.itemProduct = Calmorren::LiveOps::ItemProduct{std::nullopt, "shop/bundle/standard", std::move(content)};
  return ShopItem{id, std::nullopt, std::nullopt, offer};
}

// A catalogue the facade answers at once, every price the store's.
class Facade final : public Calmorren::Host::Purchasing::IPurchasingManager {
 public:
  Facade() {
    auto shop = std::make_shared<Calmorren::LiveOps::Shop>();
    for (int s = 0; s < kSections; ++s)
      for (int n = 0; n < kItemsPerSection; ++n) {
        const auto id = static_cast<std::uint32_t>(s * kItemsPerSection + n);
        shop->sections["section." + std::to_string(s)].items.push_back(
            s == 0   ? Item(id, {{"coins", 500}, {"undo", 2}, {"shuffle", 1}})
            : s == 1 ? Item(id, {{"coins", 1000}})
                     : Item(id, {{"remove_ads", 1}}));
      }
    catalogue_ = {std::move(shop), true};
  }
  [[nodiscard]] bool IsAvailable() const override { return true; }
  engine::Event<const std::optional<shop::StoreProduct>&, Calmorren::Purchasing::FailureReason>& PurchaseFailed()
      override {
    return failed_;
  }
  engine::Event<const shop::StoreProduct&>& PurchaseSucceeded() override { return succeeded_; }
  engine::Task<> Initialize() override { return engine::Task<>::CompletedTask(); }
  engine::Task<Calmorren::LiveOps::ShopResult> FetchCatalog() override {
    return engine::Task<Calmorren::LiveOps::ShopResult>::FromResult(catalogue_);
  }
  engine::Task<std::shared_ptr<engine::Texture2D>> GetItemImage(const ShopItem&, engine::CancellationToken) override {
    return engine::Task<std::shared_ptr<engine::Texture2D>>::FromResult(nullptr);
  }
  void InitiatePurchase(const Calmorren::LiveOps::ShopOffer&, std::optional<std::uint32_t>) override {}
  [[nodiscard]] std::optional<shop::StoreProductMetadata> GetProductMetadata(const std::string&) const override {
    return shop::StoreProductMetadata{"$4.99", "USD", 4.99};
  }
  [[nodiscard]] bool IsStoreProductAvailable(const std::string&) const override { return true; }
  engine::Task<> InitializeWithStoreProductIds(std::vector<std::string>) override {
    return engine::Task<>::CompletedTask();
  }
  engine::Task<bool> RestoreNonConsumables() override { return engine::Task<bool>::FromResult(true); }
  [[nodiscard]] bool IsOwnedNonConsumable(const ShopItem&) const override { return false; }
  engine::Task<> FetchAssetDependencies() override { return engine::Task<>::CompletedTask(); }

 private:
  Calmorren::LiveOps::ShopResult catalogue_;
  engine::Event<const std::optional<shop::StoreProduct>&, Calmorren::Purchasing::FailureReason> failed_;
  engine::Event<const shop::StoreProduct&> succeeded_;
};

class Ticks final : public Calmorren::Tickable::ITickableService {
 public:
  engine::Event<>& SecondElapsed() override { return second_; }

 private:
  engine::Event<> second_;
};

template <class T>
T Await(engine::PlayerLoop& loop, const engine::Task<T>& task) {
  loop.StepUntil([&] { return task.IsCompleted(); }, 600);
  return task.Result();
}

// The game's four shop views and a controller over them.
struct Shop {
  explicit Shop(engine::PlayerLoop& loop) : loop(loop) {
    app::RegisterGlimoShopPrefabs({[](const std::string&) { return std::string(); }, nullptr});
    views = {Await(loop, sources->ShopViewSource->GetInstanceAsync()),
             Await(loop, sources->PurchaseViewSource->GetInstanceAsync()),
             Await(loop, sources->StatusViewSource->GetInstanceAsync()),
             Await(loop, sources->OverlayViewSource->GetInstanceAsync())};
  }
  // A shop screen with nothing built yet.
  void FreshScreen() {
    sources->ShopViewSource->DestroyInstance();
    loop.StepFrame(1.0 / 60);
    views.shopView = Await(loop, sources->ShopViewSource->GetInstanceAsync());
  }
  bool Populate() {
    ShopApi::ShopController controller(views, facade, ticks, nullptr);
    return !Await(loop, controller.Populate(engine::CancellationToken::None())).IsError();
  }
  [[nodiscard]] std::size_t Objects() const { return loop.Service<engine::World>().objects().size(); }

  engine::PlayerLoop& loop;
  std::shared_ptr<ShopApi::ShopViewSources> sources = app::GlimoShopViewSources();
  std::shared_ptr<Facade> facade = std::make_shared<Facade>();
  Ticks ticks;
  ShopApi::ShopViews views;
};

void Report(benchmark::State& state, std::size_t allocations, std::size_t objects) {
  const auto n = static_cast<double>(state.iterations());
  state.counters["allocations_per_population"] = static_cast<double>(allocations) / n;
  state.counters["objects_added_per_population"] = static_cast<double>(objects) / n;
}

void BM_ShopFirstPopulation(benchmark::State& state) {
  engine::PlayerLoop loop;
  loop.Service<engine::World>();
  Shop shop(loop);
  std::size_t allocations = 0, objects = 0;
  for (auto _ : state) {
    state.PauseTiming();
    shop.FreshScreen();
    const std::size_t objectsBefore = shop.Objects();
    const std::size_t allocationsBefore = bench::Allocations();
    state.ResumeTiming();
    if (!shop.Populate()) state.SkipWithError("the population failed");
    state.PauseTiming();
    allocations += bench::Allocations() - allocationsBefore;
    objects += shop.Objects() - objectsBefore;
    state.ResumeTiming();
  }
  Report(state, allocations, objects);
}
BENCHMARK(BM_ShopFirstPopulation)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

void BM_ShopRepopulation(benchmark::State& state) {
  engine::PlayerLoop loop;
  loop.Service<engine::World>();
  Shop shop(loop);
  if (!shop.Populate()) state.SkipWithError("the first population failed");
  std::size_t allocations = 0, objects = 0;
  for (auto _ : state) {
    const std::size_t objectsBefore = shop.Objects();
    const std::size_t allocationsBefore = bench::Allocations();
    if (!shop.Populate()) state.SkipWithError("the population failed");
    state.PauseTiming();
    allocations += bench::Allocations() - allocationsBefore;
    // Lines and labels a fill replaces go at the frame's end.
    loop.StepFrame(1.0 / 60);
    objects += shop.Objects() - objectsBefore;
    state.ResumeTiming();
  }
  Report(state, allocations, objects);
}
BENCHMARK(BM_ShopRepopulation)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

}  // namespace

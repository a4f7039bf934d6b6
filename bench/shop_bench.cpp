// Populating the game's shop screen over a 60-item catalogue (coin packs,
// bundles, the ad removal): a first population builds every section and
// card; a repopulation, as after every purchase, fills again the sections
// and cards the last one put aside. Counts the heap allocations and the
// growth of the scene's object count per population (a repopulation that
// reuses its cards leaves it unchanged). Then the player's path in the
// whole game, online against the loopback server: a tap on the lobby's
// "Shop" tab to the shop taking taps, its longest frame and all its frames
// in main-thread CPU.
#include <benchmark/benchmark.h>

#include <time.h>

#include <chrono>
#include <thread>

#include "allocation_counter.h"
#include "app/api/app_triggers.h"
#include "app/api/i_transition_screen_service.h"
#include "app/boot/current_state.h"
#include "app/boot/desktop_stand_ins.h"
#include "app/boot/game_scenes.h"
#include "app/boot/project_lifetime_scope.h"
#include "app/boot/screen_taps.h"
#include "app/states/game_state.h"
#include "app/states/glimo_shop_prefabs.h"
#include "app/states/menu_state.h"
#include "backend/test_backend.h"
#include "engine/android/java_class_registry.h"
#include "engine/input/input.h"
#include "engine/prefs/player_prefs.h"
#include "engine/prefs/scoped_data_folder.h"
#include "engine/render/render_system.h"
#include "engine/render/software_render_backend.h"
#include "engine/runtime/player_loop.h"
#include "engine/runtime/world.h"
#include "meta/lobby/bottom_bar_menu_screen.h"
#include "shop/flow/shop_controller.h"
#include "shop/views/glimo_shop_views.h"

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
  // (Kept out of line, so that callgrind's inclusive count names a
  // population.)
  [[gnu::noinline]] bool Populate() {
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

constexpr double kFrame = 1.0 / 60.0;

double CpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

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
  double nextFrames = 0;
  for (auto _ : state) {
    const std::size_t objectsBefore = shop.Objects();
    const std::size_t allocationsBefore = bench::Allocations();
    if (!shop.Populate()) state.SkipWithError("the population failed");
    state.PauseTiming();
    allocations += bench::Allocations() - allocationsBefore;
    // The frame after, not timed but told: what the fill left over hides
    // and the rebuilt list is laid out.
    const double start = CpuSeconds();
    loop.StepFrame(kFrame);
    nextFrames += CpuSeconds() - start;
    objects += shop.Objects() - objectsBefore;
    state.ResumeTiming();
  }
  Report(state, allocations, objects);
  state.counters["next_frame_ms"] = nextFrames * 1e3 / static_cast<double>(state.iterations());
}
BENCHMARK(BM_ShopRepopulation)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

// The whole game online against the loopback server, its frames drawn as
// on a phone with a GPU, past its first level into the lobby; the lobby's
// tabs tapped as a player taps them.
class Lobby {
 public:
  Lobby() : render_(engine::SoftwareRenderBackend::Create(540, 960, engine::SoftwareRenderBackend::Rasterize::OnRead)) {
    engine::PlayerPrefs::DeleteAll();
    app::RegisterDesktopStandIns(engine::android::JavaClassRegistry::Default());
    loop_.Service<engine::World>();
    loop_.Service<engine::Input>();
    auto& render = loop_.Service<engine::RenderSystem>();
    render.set_screen_size(render_->size());
    render.set_backend(render_.get());
    app::StartGame(loop_, {backend_.BaseUrl()});
    // The first start plays the first level; leaving it opens the lobby.
    using namespace std::chrono_literals;
    ok_ = glimo::backend::PumpUntil(
        loop_, [] { return app::testing::IsCurrent<app::GameState>(); }, 120s);
    if (!ok_) return;
    app::ProjectLifetimeScope::FindLoaded()->Container()->Resolve<app::ReturnToMenuConfirmedTrigger>()->Fire();
    ok_ = glimo::backend::PumpUntil(
              loop_, [] { return app::testing::IsCurrent<app::MenuState>(); }, 120s) &&
          glimo::backend::PumpUntil(
              loop_, [] { return TakesTaps(); }, 60s);
  }
  ~Lobby() { engine::PlayerPrefs::DeleteAll(); }

  [[nodiscard]] bool ok() const { return ok_; }

  // The frames from a tap on the lobby's tab `name` until `done`: the
  // longest one's CPU seconds and all of theirs, none when `done` never
  // held. Real time passes between frames for the server's replies.
  struct Frames {
    double longest = 0;
    double total = 0;
    int count = 0;
  };
  [[gnu::noinline]] std::optional<Frames> TapTab(const std::string& name, const std::function<bool()>& done) {
    const std::optional<engine::Vector2> tab = TabCentre(name);
    if (!tab) return std::nullopt;
    Frames frames;
    const auto step = [&] {
      const double start = CpuSeconds();
      loop_.StepFrame(kFrame);
      const double seconds = CpuSeconds() - start;
      frames.longest = std::max(frames.longest, seconds);
      frames.total += seconds;
      ++frames.count;
    };
    loop_.Service<engine::Input>().QueuePointer(*tab, true);
    step();
    loop_.Service<engine::Input>().QueuePointer(*tab, false);
    step();
    for (int frame = 0; frame < 3000; ++frame) {
      if (done()) return frames;
      step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return std::nullopt;
  }

  // The shop's screen once its sections are built and it takes taps.
  static bool ShopTakesTaps() {
    auto* shop = app::taps::FindActive<Calmorren::Game::GlimoShopView>();
    return shop != nullptr && shop->IsInteractive() && shop->SectionCount() > 0;
  }
  // The lobby with no transition running and no shop over it.
  static bool TakesTaps() {
    auto* application = app::ProjectLifetimeScope::FindLoaded();
    return application != nullptr && app::testing::IsCurrent<app::MenuState>() &&
           application->Container()->Resolve<app::ITransitionScreenService>()->IsTransitionFinished() &&
           app::taps::FindActive<Calmorren::Game::GlimoShopView>() == nullptr;
  }

 private:
  static std::optional<engine::Vector2> TabCentre(const std::string& name) {
    for (engine::GameObject* object : engine::PlayerLoop::Current().Service<engine::World>().objects()) {
      auto* tab = object->IsAlive() && object->activeInHierarchy() ? object->GetComponent<meta::ToggleWithComingSoon>()
                                                                   : nullptr;
      if (tab == nullptr || tab->toggleText == nullptr || tab->toggleText->text() != name) continue;
      return app::taps::ScreenCentre(tab->tabClickArea != nullptr ? *tab->tabClickArea : tab->gameObject());
    }
    return std::nullopt;
  }

  const engine::testing::ScopedDataFolder folder_;
  glimo::backend::TestBackend backend_;
  std::unique_ptr<engine::SoftwareRenderBackend> render_;
  engine::PlayerLoop loop_;
  bool ok_ = false;
};

// A tap on the lobby's "Shop" tab to the shop taking taps: its longest
// frame and all its frames, then back to the lobby by its "Menu" tab.
void BM_ShopTabTapToShop(benchmark::State& state) {
  Lobby lobby;
  if (!lobby.ok()) return state.SkipWithError("the lobby never took a tap");
  double longest = 0, total = 0, frames = 0;
  for (auto _ : state) {
    const auto opened = lobby.TapTab("Shop", &Lobby::ShopTakesTaps);
    if (!opened) return state.SkipWithError("the shop never took taps");
    state.SetIterationTime(opened->total);
    longest = std::max(longest, opened->longest);
    total += opened->total;
    frames += opened->count;
    if (!lobby.TapTab("Menu", &Lobby::TakesTaps)) return state.SkipWithError("the lobby did not come back");
  }
  state.counters["longest_frame_ms"] = longest * 1e3;
  const auto n = static_cast<double>(state.iterations());
  state.counters["frames_total_ms"] = total * 1e3 / n;
  state.counters["frames"] = frames / n;
}
BENCHMARK(BM_ShopTabTapToShop)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

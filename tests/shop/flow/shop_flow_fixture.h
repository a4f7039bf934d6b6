/*
 * Supplies the test doubles and the base fixture for the shop flow tests. The views write short
 * entries such as "shop.AddSection" into one shared journal, so a test can check the order of
 * events across different views. The purchasing fake answers from public fields that a test sets
 * beforehand, and holds a purchase open until the test calls Succeed or Fail. View sources own
 * what they create, while the shown and cards lists just point into them.
 */
#pragma once

#include <gtest/gtest.h>

#include <exception>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/async/completion_source.h"
#include "foundation/lifecycle/tickable_service.h"
#include "shop/api/i_purchasing_manager.h"
#include "shop/api/i_rewards_manager.h"
#include "shop/api/i_shop_controller.h"
#include "shop/api/shop_views.h"
#include "support/recording_rewards_manager.h"

namespace Calmorren::Shop::testing {

using Journal = std::vector<std::string>;

// The facade over a scripted catalogue and store; purchases wait for the
// test to raise their outcome.
class FakePurchasingManager final : public Host::Purchasing::IPurchasingManager {
 public:
  [[nodiscard]] bool IsAvailable() const override { return true; }
  engine::Event<const std::optional<shop::StoreProduct>&, Purchasing::FailureReason>& PurchaseFailed() override {
    return failed;
  }
  engine::Event<const shop::StoreProduct&>& PurchaseSucceeded() override { return succeeded; }
  engine::Task<> Initialize() override { return engine::Task<>::CompletedTask(); }
  // The scripted answers have an order: an error wins over a held fetch, and a held fetch wins
  // over the catalogue. The call is counted in each case, failures included. The catalogue is read
  // at call time, so a test can change it between two fetches.
  engine::Task<LiveOps::ShopResult> FetchCatalog() override {
    ++fetches;
    if (fetchError) return Throw(fetchError);
    // Stays pending until the test completes heldFetch, which lets it act while a population is
    // under way.
    if (holdFetch) return heldFetch.GetTask();
    return engine::Task<LiveOps::ShopResult>::FromResult(catalog);
  }
  engine::Task<std::shared_ptr<engine::Texture2D>> GetItemImage(const LiveOps::ShopItem&,
                                                                engine::CancellationToken) override {
    return engine::Task<std::shared_ptr<engine::Texture2D>>::FromResult(nullptr);
  }
  // Records the request and raises nothing, so the caller keeps waiting until Succeed or Fail. A
  // missing catalogue id is written as 0: offer 1001 without one gives "1001 0".
  void InitiatePurchase(const LiveOps::ShopOffer& offer, std::optional<std::uint32_t> catalogProductId) override {
    purchases.push_back(fmt::format("{} {}", offer.productId, catalogProductId.value_or(0)));
  }
  // An id that was not put into metadata gives nullopt, which is how a test makes the store lack a
  // product.
  [[nodiscard]] std::optional<shop::StoreProductMetadata> GetProductMetadata(const std::string& id) const override {
    const auto found = metadata.find(id);
    if (found == metadata.end()) return std::nullopt;
    return found->second;
  }
  [[nodiscard]] bool IsStoreProductAvailable(const std::string& id) const override { return metadata.contains(id); }
  engine::Task<> InitializeWithStoreProductIds(std::vector<std::string>) override {
    return engine::Task<>::CompletedTask();
  }
  engine::Task<bool> RestoreNonConsumables() override { return engine::Task<bool>::FromResult(true); }
  // Ownership goes by catalogue id, not by store product, so two items that both sell
  // "coins_small" can differ in being owned.
  [[nodiscard]] bool IsOwnedNonConsumable(const LiveOps::ShopItem& item) const override {
    return owned.contains(item.catalogProductId);
  }
  engine::Task<> FetchAssetDependencies() override { return engine::Task<>::CompletedTask(); }

  // Fills in the store product id alone. Tests check the purchase right after this call, so they
  // rely on the handlers running inside Raise.
  void Succeed(const std::string& storeProductId) {
    shop::StoreProduct product;
    product.StoreProductId = storeProductId;
    succeeded.Raise(product);
  }
  // Reports the failure without a product, so handlers must cope with an empty optional.
  void Fail(Purchasing::FailureReason reason) { failed.Raise(std::nullopt, reason); }

  LiveOps::ShopResult catalog;
  // Null lets fetches succeed; once set, each fetch fails until it is cleared.
  std::exception_ptr fetchError;
  bool holdFetch = false;
  engine::TaskCompletionSource<LiveOps::ShopResult> heldFetch;
  std::map<std::string, shop::StoreProductMetadata> metadata;
  std::set<std::uint32_t> owned;
  std::vector<std::string> purchases;
  int fetches = 0;
  engine::Event<const std::optional<shop::StoreProduct>&, Purchasing::FailureReason> failed;
  engine::Event<const shop::StoreProduct&> succeeded;

 private:
  // Delivers the error through the task instead of out of the FetchCatalog call, as a real
  // asynchronous failure would. The pointer is taken by value so that the coroutine keeps its own
  // copy.
  static engine::Task<LiveOps::ShopResult> Throw(std::exception_ptr error) {
    std::rethrow_exception(error);
    // Not reached, but its co_return is what makes this function a coroutine; without it the
    // rethrow would escape to the caller directly.
    co_return LiveOps::ShopResult{};
  }
};

// Base for the recording doubles. It keeps a reference to the journal, which therefore has to
// outlive each double.
class Noting {
 public:
  Noting(std::string name, Journal& journal) : name_(std::move(name)), journal_(journal) {}

 protected:
  // Joins name and event with a dot: "card" and "Populate 1" become "card.Populate 1", the form
  // the tests compare against.
  void Note(const std::string& what) const { journal_.push_back(name_ + "." + what); }
  std::string name_;
  Journal& journal_;
};

class ItemViewDouble final : public IShopItemView, Noting {
 public:
  using Noting::Noting;
  engine::Event<const LiveOps::ShopItem&>& ClickedItem() override { return clicked; }
  void Populate(const ShopItemViewData& viewData, Tickable::ITickableService&) override {
    // Keeps a copy of the whole view data, since the journal entry carries the catalogue id and
    // nothing about prices.
    data = viewData;
    Note(fmt::format("Populate {}", viewData.Item.catalogProductId));
  }
  engine::Event<const LiveOps::ShopItem&> clicked;
  ShopItemViewData data;
};

// Every instance it makes is kept for the test to look at.
template <class View, class Made>
class MakingSource final : public IShopViewSource<View>, Noting {
 public:
  using Factory = std::function<std::unique_ptr<Made>()>;
  MakingSource(std::string name, Journal& journal, Factory factory)
      : Noting(std::move(name), journal), factory_(std::move(factory)) {}
  // Makes a new instance on each call like CreateInstanceAsync, with no cached one to return.
  engine::Task<View*> GetInstanceAsync() override { return CreateInstanceAsync(); }
  engine::Task<View*> CreateInstanceAsync() override {
    // Held by unique_ptr, so the pointers handed out stay valid when the vector grows.
    made.push_back(factory_());
    return engine::Task<View*>::FromResult(made.back().get());
  }
  // Notes the call but frees nothing, so a test can still look at views after they were given
  // back.
  void DestroyInstance() override { Note("Destroy"); }
  std::vector<std::unique_ptr<Made>> made;

 private:
  Factory factory_;
};

class SectionViewDouble final : public IShopSectionView, Noting {
 public:
  // The name is copied into the base, not moved, because the card source's name is built from it
  // afterwards. The factory captures the journal by reference and runs long after this
  // constructor; that holds because the reference leads to the fixture's journal, not to a local.
  SectionViewDouble(std::string name, Journal& journal)
      : Noting(name, journal),
        items_(name + ".items", journal, [&journal] { return std::make_unique<ItemViewDouble>("card", journal); }) {}
  engine::Event<const LiveOps::ShopItem&>& ClickedItem() override { return clicked; }
  IShopViewSource<IShopItemView>& ItemViewSource() override { return items_; }
  void Populate(const std::string& key) override { Note("Populate " + key); }
  // The cast relies on the view having come from ItemViewSource, which makes ItemViewDouble
  // objects. Nothing is noted here, so adding a card leaves no entry of its own between
  // "card.Populate" and "shop.AddSection".
  void AddItem(IShopItemView& view) override { cards.push_back(static_cast<ItemViewDouble*>(&view)); }
  engine::Event<const LiveOps::ShopItem&> clicked;
  // Cards in the order they were added; items_ owns them.
  std::vector<ItemViewDouble*> cards;

 private:
  MakingSource<IShopItemView, ItemViewDouble> items_;
};

// Adds a stored sorting order to a view interface. Noting is a protected base so that the concrete
// doubles can still write entries.
template <class View>
class SortableDouble : public View, protected Noting {
 public:
  using Noting::Noting;
  [[nodiscard]] int SortingOrder() const override { return order; }
  void SetSortingOrder(int value) override { order = value; }
  int order = 0;
};

class ShopViewDouble final : public SortableDouble<IShopView> {
 public:
  explicit ShopViewDouble(Journal& journal)
      : SortableDouble("shop", journal),
        sections_("sections", journal, [&journal] { return std::make_unique<SectionViewDouble>("section", journal); }) {
  }
  engine::Event<const LiveOps::ShopItem&>& ClickedItem() override { return clickedItem; }
  engine::Event<>& ClickedClose() override { return clickedClose; }
  IShopViewSource<IShopSectionView>& SectionViewSource() override { return sections_; }
  void AddSection(IShopSectionView& view) override {
    // As with cards, the cast holds for views made by SectionViewSource.
    shown.push_back(static_cast<SectionViewDouble*>(&view));
    Note("AddSection");
  }
  void ClearSections() override {
    // Drops the pointers only; the section views live on in sections_, so earlier ones remain
    // valid after a rebuild.
    shown.clear();
    Note("ClearSections");
  }
  engine::Task<> OpenAsync() override {
    Note("OpenAsync");
    return engine::Task<>::CompletedTask();
  }
  engine::Task<> CloseAsync() override {
    Note("CloseAsync");
    return engine::Task<>::CompletedTask();
  }
  // fmt writes a bool as a word, which gives "shop.SetInteractive false" rather than 0.
  void SetInteractive(bool value) override { Note(fmt::format("SetInteractive {}", value)); }
  engine::Event<const LiveOps::ShopItem&> clickedItem;
  engine::Event<> clickedClose;
  std::vector<SectionViewDouble*> shown;

 private:
  MakingSource<IShopSectionView, SectionViewDouble> sections_;
};

class OverlayViewDouble final : public SortableDouble<IShopOverlayView> {
 public:
  explicit OverlayViewDouble(Journal& journal) : SortableDouble("overlay", journal) {}
  engine::Event<>& Clicked() override { return clicked; }
  engine::Task<> OpenAsync() override { return engine::Task<>::CompletedTask(); }
  engine::Task<> CloseAsync() override { return engine::Task<>::CompletedTask(); }
  // Leaves no entry, so the exact journal sequences in the purchase tests contain the shop's own
  // locking and nothing from the overlay.
  void SetInteractive(bool) override {}
  // Places the overlay one step below the other view: behind an order of 5 it gets 4.
  void SortBehind(const flow::IVisuallySortable& other) override { order = other.SortingOrder() - 1; }
  engine::Event<> clicked;
};

class PurchaseViewDouble final : public SortableDouble<IShopPurchaseView> {
 public:
  explicit PurchaseViewDouble(Journal& journal) : SortableDouble("purchase", journal) {}
  engine::Task<> Open() override { return Say("Open"); }
  engine::Task<> Close() override { return Say("Close"); }
  engine::Task<> SetStateInProgress() override { return Say("InProgress"); }
  engine::Task<> SetStateSuccess() override { return Say("Success"); }
  engine::Task<> SetStateFailure() override { return Say("Failure"); }

 private:
  // Each state change is noted and finished at once, so a purchase does not wait on the view.
  engine::Task<> Say(const std::string& what) {
    Note(what);
    return engine::Task<>::CompletedTask();
  }
};

// Completes each message at once, noting its code and info.
class StatusViewDouble final : public SortableDouble<IShopStatusView> {
 public:
  explicit StatusViewDouble(Journal& journal) : SortableDouble("status", journal) {}
  engine::Task<> DisplayErrorMessage(int code, std::string info) override {
    // Without info the entry ends at the code, as in "Display 210"; with it the text follows, as
    // in "Display 110 off". Tests must match the form exactly.
    Note(info.empty() ? fmt::format("Display {}", code) : fmt::format("Display {} {}", code, info));
    return engine::Task<>::CompletedTask();
  }
};

// No timer stands behind the event; it fires when a test raises it.
class TickableDouble final : public Tickable::ITickableService {
 public:
  engine::Event<>& SecondElapsed() override { return second; }
  engine::Event<> second;
};

// A store-priced item of one content line.
inline LiveOps::ShopItem StoreItem(std::uint32_t catalogProductId, const std::string& storeProductId) {
  LiveOps::ShopOffer offer;
  // Kept apart from the catalogue id so that a mix-up of the two shows: item 1 belongs to offer
  // 1001.
  offer.productId = catalogProductId + 1000;
  offer.priceType = LiveOps::PriceType::PriceReal;
  offer.price = LiveOps::ShopItemPrice{storeProductId, 4.99};
  LiveOps::CachedItemContent coins;
  coins.itemType = "coins";
  coins.quantity = 500;
  offer.itemProduct = LiveOps::ItemProduct{std::nullopt, "shop/coins/small", std::vector{coins}};
  return LiveOps::ShopItem{catalogProductId, std::nullopt, std::nullopt, offer};
}

// Takes the sections by value so that the items can be moved into the shop. A pair with an empty
// list makes a section without items.
inline LiveOps::ShopResult Catalog(std::vector<std::pair<std::string, std::vector<LiveOps::ShopItem>>> sections) {
  auto shop = std::make_shared<LiveOps::Shop>();
  for (auto& [name, items] : sections) shop->sections.emplace(name, LiveOps::ShopSection{std::move(items)});
  return LiveOps::ShopResult{shop, true};
}

// Recording views, the facade and the store's prices for "coins_small".
class ShopFlowTest : public ::testing::Test {
 protected:
  // The default scene is one section with one item whose store price is known, enough for a
  // population to succeed. The facade already exists here, since member initializers run before
  // the constructor body.
  ShopFlowTest() {
    facade->metadata["coins_small"] = shop::StoreProductMetadata{"$4.99", "USD", 4.99};
    facade->catalog = Catalog({{"coins", {StoreItem(1, "coins_small")}}});
  }
  // Points at the fixture's own members, so whoever receives the struct must not use it after the
  // test ends.
  ShopViews Views() { return ShopViews{&shopView, &purchaseView, &statusView, &overlayView}; }
  // The journal from `from` on.
  [[nodiscard]] Journal Since(std::size_t from) const { return Journal(journal.begin() + from, journal.end()); }
  // Compares whole entries: looking for "status.Display 300" does not find "status.Display 300
  // PurchasingUnavailable".
  [[nodiscard]] bool Noted(const std::string& entry) const {
    return std::find(journal.begin(), journal.end(), entry) != journal.end();
  }

  // Declared before the views, which keep a reference to it, so it is built first and destroyed
  // last.
  Journal journal;
  ShopViewDouble shopView{journal};
  PurchaseViewDouble purchaseView{journal};
  StatusViewDouble statusView{journal};
  OverlayViewDouble overlayView{journal};
  std::shared_ptr<FakePurchasingManager> facade = std::make_shared<FakePurchasingManager>();
  std::shared_ptr<test_support::RecordingRewardsManager> rewards =
      std::make_shared<test_support::RecordingRewardsManager>();
  std::shared_ptr<TickableDouble> tickable = std::make_shared<TickableDouble>();
};

}  // namespace Calmorren::Shop::testing

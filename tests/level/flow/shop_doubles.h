#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <fmt/ranges.h>

#include "engine/async/completion_source.h"
#include "flow_doubles.h"
#include "shop/api/i_lose_offer_service.h"
#include "shop/api/i_rewards_manager.h"
#include "shop/api/i_shop_controller.h"
#include "shop/api/shop_views.h"

namespace level::gameplay::testing {

// A shop view that notes its opening, closing and interactivity; `Tapped`
// is its click or close-click event.
template <class View>
class NotingViewDouble : public View, protected Recorder {
 public:
  NotingViewDouble(std::string name, std::shared_ptr<Journal> journal)
      : Recorder(std::move(journal)), name_(std::move(name)) {}
  [[nodiscard]] int SortingOrder() const override { return order_; }
  void SetSortingOrder(int order) override { order_ = order; }
  engine::Task<> OpenAsync() override {
    Say("OpenAsync");
    return engine::Task<>::CompletedTask();
  }
  engine::Task<> CloseAsync() override {
    Say("CloseAsync");
    return engine::Task<>::CompletedTask();
  }
  void SetInteractive(bool value) override { Say(fmt::format("SetInteractive {}", value)); }

 protected:
  void Say(const std::string& what) const { Note(name_ + "." + what); }
  engine::Event<> tapped_;

 private:
  std::string name_;
  int order_ = 0;
};

class ShopViewDouble final : public NotingViewDouble<Calmorren::Shop::IShopView> {
 public:
  using NotingViewDouble::NotingViewDouble;
  engine::Event<>& ClickedClose() override { return tapped_; }
  engine::Event<const Calmorren::LiveOps::ShopItem&>& ClickedItem() override { return clickedItem_; }
  Calmorren::Shop::IShopViewSource<Calmorren::Shop::IShopSectionView>& SectionViewSource() override {
    throw std::logic_error("no sections in this double");
  }
  void AddSection(Calmorren::Shop::IShopSectionView&) override {}
  void ClearSections() override {}

 private:
  engine::Event<const Calmorren::LiveOps::ShopItem&> clickedItem_;
};

class OverlayViewDouble final : public NotingViewDouble<Calmorren::Shop::IShopOverlayView> {
 public:
  using NotingViewDouble::NotingViewDouble;
  engine::Event<>& Clicked() override { return tapped_; }
  void SortBehind(const flow::IVisuallySortable&) override { Say("SortBehind"); }
};

class PurchaseViewDouble final : public Calmorren::Shop::IShopPurchaseView {
 public:
  [[nodiscard]] int SortingOrder() const override { return 0; }
  void SetSortingOrder(int) override {}
  engine::Task<> Open() override { return engine::Task<>::CompletedTask(); }
  engine::Task<> Close() override { return engine::Task<>::CompletedTask(); }
  engine::Task<> SetStateInProgress() override { return engine::Task<>::CompletedTask(); }
  engine::Task<> SetStateSuccess() override { return engine::Task<>::CompletedTask(); }
  engine::Task<> SetStateFailure() override { return engine::Task<>::CompletedTask(); }
};

class StatusViewDouble final : public Calmorren::Shop::IShopStatusView {
 public:
  [[nodiscard]] int SortingOrder() const override { return 0; }
  void SetSortingOrder(int) override {}
  engine::Task<> DisplayErrorMessage(int, std::string) override { return engine::Task<>::CompletedTask(); }
};

// One kept view per source; notes each destroy.
template <class View, class Made>
class ViewSource final : public Calmorren::Shop::IShopViewSource<View>, Recorder {
 public:
  ViewSource(std::string name, std::shared_ptr<Journal> journal, std::shared_ptr<Made> view)
      : Recorder(std::move(journal)), name_(std::move(name)), view_(std::move(view)) {}
  engine::Task<View*> GetInstanceAsync() override { return engine::Task<View*>::FromResult(view_.get()); }
  engine::Task<View*> CreateInstanceAsync() override { return GetInstanceAsync(); }
  void DestroyInstance() override { Note(name_ + ".Destroy"); }

 private:
  std::string name_;
  std::shared_ptr<Made> view_;
};

inline std::shared_ptr<Calmorren::Shop::ShopViewSources> MakeViewSources(const std::shared_ptr<Journal>& journal) {
  using namespace Calmorren::Shop;
  auto sources = std::make_shared<ShopViewSources>();
  sources->ShopViewSource = std::make_shared<ViewSource<IShopView, ShopViewDouble>>(
      "shopView", journal, std::make_shared<ShopViewDouble>("shopView", journal));
  sources->PurchaseViewSource = std::make_shared<ViewSource<IShopPurchaseView, PurchaseViewDouble>>(
      "purchaseView", journal, std::make_shared<PurchaseViewDouble>());
  sources->StatusViewSource = std::make_shared<ViewSource<IShopStatusView, StatusViewDouble>>(
      "statusView", journal, std::make_shared<StatusViewDouble>());
  sources->OverlayViewSource = std::make_shared<ViewSource<IShopOverlayView, OverlayViewDouble>>(
      "overlayView", journal, std::make_shared<OverlayViewDouble>("overlayView", journal));
  return sources;
}

// Purchases wait for the test to finish them.
class ShopControllers final : public Calmorren::Shop::IShopControllerFactory, Recorder {
 public:
  using Recorder::Recorder;
  std::unique_ptr<Calmorren::Shop::IShopController> Create(const Calmorren::Shop::ShopViews&) override {
    Note("CreateController");
    return std::make_unique<Controller>(*this);
  }
  void Finish(int code) { std::exchange(pending, nullptr)->TrySetResult(Calmorren::Shop::Result{code, {}}); }
  std::shared_ptr<engine::TaskCompletionSource<Calmorren::Shop::Result>> pending;

 private:
  class Controller final : public Calmorren::Shop::IShopController {
   public:
    explicit Controller(ShopControllers& owner) : owner_(owner) {}
    engine::Task<Calmorren::Shop::Result> PurchaseItem(const Calmorren::LiveOps::ShopItem& item) override {
      owner_.Note(fmt::format("PurchaseItem {}", item.catalogProductId));
      owner_.pending = std::make_shared<engine::TaskCompletionSource<Calmorren::Shop::Result>>();
      return owner_.pending->GetTask();
    }
    void Terminate() override { owner_.Note("Terminate"); }

   private:
    ShopControllers& owner_;
  };
};

class LoseOffer final : public shop::ILoseOfferService, Recorder {
 public:
  using Recorder::Recorder;
  [[nodiscard]] std::optional<Calmorren::LiveOps::ShopItem> CachedLoseOffer() const override { return offer; }
  [[nodiscard]] Calmorren::Shop::ShopItemViewData CachedLoseOfferViewData() const override { return {}; }
  [[nodiscard]] bool IsExpired() const override { return false; }
  engine::Task<bool> CheckOfferAvailability() override { return engine::Task<bool>::FromResult(false); }
  void SetOfferExpired() override { Note("SetOfferExpired"); }
  void ResetOffer() override {}
  std::optional<Calmorren::LiveOps::ShopItem> offer = [] {
    Calmorren::LiveOps::ShopItem item;
    item.catalogProductId = 77;
    return item;
  }();
};

class RewardsManager final : public shop::IRewardsManager, Recorder {
 public:
  using Recorder::Recorder;
  engine::Event<const shop::UserReward&, const std::string&>& RewardReceived() override { return received; }
  void ConsumeReward(std::int64_t id) override { Note(fmt::format("ConsumeReward {}", id)); }
  void ConsumeRewards(const std::vector<std::int64_t>& ids) override {
    Note(fmt::format("ConsumeRewards {}", fmt::join(ids, ",")));
  }
  engine::Event<const shop::UserReward&, const std::string&> received;
};

}  // namespace level::gameplay::testing

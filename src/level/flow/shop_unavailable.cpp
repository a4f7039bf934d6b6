/*
 * Fills the shop's interfaces for a game without purchasing. The state shows one notice screen:
 * Load fetches it, Enter opens it and listens for its button, Exit closes it and Unload gives it
 * back, in that order. The controller answers purchases with a failure result, while the view
 * sources throw, as there is no view to hand out. The functions at the end expose these file-local
 * types through the shop's own interfaces.
 */
#include "level/flow/shop_unavailable.h"

#include <stdexcept>

#include "ui/sembrolith/awaitable_extensions.h"

namespace level::gameplay {

namespace {

using CalMorren::Sembrolith::ScreenExtensions;

class ShopUnavailableState final : public ::flow::AppState {
 public:
  ShopUnavailableState(ShopUnavailableScreenSource screenSource, std::shared_ptr<app::GameCamera> gameCamera,
                       std::shared_ptr<::flow::AppStateTrigger> onBack)
      : screenSource_(std::move(screenSource)), gameCamera_(std::move(gameCamera)), onBack_(std::move(onBack)) {}

  engine::Task<> Load() override { screen_ = co_await screenSource_->GetInstanceAsync(::flow::AssetScope::Singleton); }
  engine::Task<> Enter() override {
    ShopUnavailableScreen* screen = screen_.get();
    if (screen == nullptr) co_return;
    screen->SetCamera(gameCamera_->Camera());
    // Captures the trigger rather than this, so the callback keeps alive what it fires. Subscribed
    // before the opening is awaited, so the button already works while the screen opens.
    close_ = screen->CloseButton().Subscribe([onBack = onBack_] { onBack->Fire(); });
    co_await ScreenExtensions::OpenAsync(*screen, false);
  }
  engine::Task<> Exit() override {
    // Dropped before the close is awaited, so a click during the closing does not fire the trigger
    // again.
    close_.Reset();
    if (ShopUnavailableScreen* screen = screen_.get()) co_await ScreenExtensions::CloseAsync(*screen, false);
  }
  engine::Task<> Unload() override {
    screenSource_->DestroyInstance(screen_.get());
    screen_ = nullptr;
    return engine::Task<>::CompletedTask();
  }

 private:
  ShopUnavailableScreenSource screenSource_;
  std::shared_ptr<app::GameCamera> gameCamera_;
  std::shared_ptr<::flow::AppStateTrigger> onBack_;
  engine::ObjectRef<ShopUnavailableScreen> screen_;
  engine::Subscription close_;
};

class ShopUnavailableController final : public Calmorren::Shop::IShopController {
 public:
  engine::Task<Calmorren::Shop::Result> PurchaseItem(const Calmorren::LiveOps::ShopItem&) override {
    // The failure is an ordinary result in an already completed task, so the caller reads an error
    // code instead of catching an exception.
    return engine::Task<Calmorren::Shop::Result>::FromResult(
        Calmorren::Shop::Result{Calmorren::Shop::ErrorCode::FailedToOpenShop, "The shop is not available"});
  }
  void Terminate() override {}
};

template <class View>
class NoViewSource final : public Calmorren::Shop::IShopViewSource<View> {
 public:
  // Not a coroutine, so the exception leaves the call itself and not the awaiting of a returned
  // task; CreateInstanceAsync throws the same way.
  engine::Task<View*> GetInstanceAsync() override { throw std::runtime_error("The shop has no views to show"); }
  engine::Task<View*> CreateInstanceAsync() override { return GetInstanceAsync(); }
  void DestroyInstance() override {}
};

}  // namespace

std::shared_ptr<::flow::AppState> ShopUnavailableStates::Create(std::shared_ptr<::flow::AppStateTrigger> onBack) {
  return std::make_shared<ShopUnavailableState>(screenSource_, gameCamera_, std::move(onBack));
}

std::unique_ptr<Calmorren::Shop::IShopController> ShopUnavailableControllers::Create(
    const Calmorren::Shop::ShopViews&) {
  return std::make_unique<ShopUnavailableController>();
}

std::shared_ptr<Calmorren::Shop::ShopViewSources> ShopUnavailableViewSources() {
  using namespace Calmorren::Shop;
  // The sources set here are real objects, so asking one for a view meets the exception above
  // rather than a null pointer.
  auto sources = std::make_shared<ShopViewSources>();
  sources->ShopViewSource = std::make_shared<NoViewSource<IShopView>>();
  sources->PurchaseViewSource = std::make_shared<NoViewSource<IShopPurchaseView>>();
  sources->StatusViewSource = std::make_shared<NoViewSource<IShopStatusView>>();
  sources->OverlayViewSource = std::make_shared<NoViewSource<IShopOverlayView>>();
  return sources;
}

}  // namespace level::gameplay

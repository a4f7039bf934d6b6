/*
 * Wraps one common enter and exit sequence in what differs between the lobby tab and the overlay.
 * The common Enter obtains the views, sets them up and then starts the widgets; each variant picks
 * its look only afterwards, as the screen reference is not set earlier. On the way out the tab
 * variant switches the bar and then runs the common Exit.
 */
#include "shop/presenters/shop_presenters.h"

#include <stdexcept>

namespace Calmorren::Quarn {

engine::Task<> ShopBasePresenter::Enter() {
  Shop::IShopView* view = co_await services_.viewSources->ShopViewSource->GetInstanceAsync();
  auto* screen = dynamic_cast<Game::GlimoShopView*>(view);
  screenInstance_ = screen;
  if (screen != nullptr) {
    screen->SetCamera(services_.gameCamera->Camera());
    screen->SetSafeAreaOffset(services_.safeAreaService->GetOffset());
  }
  Shop::IShopOverlayView* overlayView = co_await services_.viewSources->OverlayViewSource->GetInstanceAsync();
  auto* overlay = dynamic_cast<Game::GlimoShopOverlayView*>(overlayView);
  // A pointer cast gives null for another type. For the overlay that becomes an exception, so
  // Enter ends before either widget is entered.
  if (overlay == nullptr) throw std::bad_cast();
  overlay->SetCamera(services_.gameCamera->Camera());
  // Started without being awaited, so Enter does not wait for the coins widget.
  services_.coinsWidgetPresenter->Enter(screen != nullptr ? screen->CoinsWidget() : nullptr).Forget();
  services_.livesWidgetPresenter->Enter(screen != nullptr ? screen->LivesWidget() : nullptr);
}

engine::Task<> ShopBasePresenter::Exit() {
  services_.coinsWidgetPresenter->Exit().Forget();
  services_.livesWidgetPresenter->Exit();
  if (Game::GlimoShopView* screen = Screen()) {
    // Awaited, so the closing has finished before the instance is destroyed.
    co_await screen->CloseAsync();
    services_.viewSources->ShopViewSource->DestroyInstance();
  }
}

void ShopBasePresenter::SetInteractive(bool flag) {
  if (Game::GlimoShopView* screen = Screen()) screen->SetInteractive(flag);
}

engine::Task<> ShopScreenPresenter::Enter() {
  // Set before the first wait, so the bar need not wait for the views to load.
  bottomBarMenuPresenter_->SetTabManually("Shop");
  co_await ShopBasePresenter::Enter();
  if (Game::GlimoShopView* screen = Screen()) screen->ShowMenuView();
}

engine::Task<> ShopScreenPresenter::Exit() {
  bottomBarMenuPresenter_->SetTabManually("Menu");
  co_await ShopBasePresenter::Exit();
}

void ShopScreenPresenter::SetInteractive(bool flag) {
  ShopBasePresenter::SetInteractive(flag);
  bottomBarMenuPresenter_->SetInteractability(flag);
}

engine::Task<> ShopOverlayPresenter::Enter() {
  co_await ShopBasePresenter::Enter();
  if (Game::GlimoShopView* screen = Screen()) screen->ShowOverlayView();
}

}  // namespace Calmorren::Quarn

#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/render/camera.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/rect_transform.h"
#include "foundation/logger_factory.h"
#include "foundation/network/network_state_provider.h"
#include "meta/api/coins_widget.h"
#include "meta/api/lives_widget.h"
#include "shop/views/shop_overlay_view.h"
#include "shop/views/shop_view.h"

namespace Calmorren::Game {

// The game's shop screen: the shop with the coins and lives in a top bar
// below the safe-area inset, a close button when it is shown over another
// screen, and room for the lobby's tab bar when it is a lobby tab.
class GlimoShopView final : public engine::ComponentBase<GlimoShopView, ::Game::Shop::ShopView> {
 public:
  engine::GameObject* closeButton = nullptr;
  engine::LayoutElement* safeAreaLayoutElement = nullptr;
  engine::RectTransform* topperRectTransform = nullptr;
  float topperBaseHeight = 0;
  meta::CoinsWidget* coinsWidget = nullptr;
  meta::LivesWidget* livesWidget = nullptr;
  engine::GameObject* bottomBarPadding = nullptr;

  [[nodiscard]] meta::CoinsWidget* CoinsWidget() const { return coinsWidget; }
  [[nodiscard]] meta::LivesWidget* LivesWidget() const { return livesWidget; }
  void SetCamera(engine::Camera* camera);
  // `offset` is the top inset in screen pixels: the spacer is that in
  // canvas units less 30, never below 0, and the top bar grows by it.
  void SetSafeAreaOffset(float offset);
  void ShowMenuView();
  void ShowOverlayView();
  void ShowCloseButton() { SetShown(closeButton, true); }
  void HideCloseButton() { SetShown(closeButton, false); }
  void SetBottomBarLayout(bool supportsBottomBar) { SetShown(bottomBarPadding, supportsBottomBar); }

 private:
  static void SetShown(engine::GameObject* object, bool shown) {
    if (object != nullptr) object->SetActive(shown);
  }
};

// Behind the shop's views; it reports taps and has no animation of its own.
class GlimoShopOverlayView final : public engine::ComponentBase<GlimoShopOverlayView, ::Game::Shop::ShopOverlayView> {
 public:
  engine::Task<> OpenAsync() override { return engine::Task<>::CompletedTask(); }
  engine::Task<> CloseAsync() override { return engine::Task<>::CompletedTask(); }
  // Also on the other view's sorting layer: behind a view on a higher layer
  // it would otherwise cover it.
  void SortBehind(const flow::IVisuallySortable& other) override;
  void SetCamera(engine::Camera* camera);
};

// The purchase in progress; a success panel that waits for the player.
// A failure shows nothing here: the status view tells it.
class GlimoShopPurchaseView final
    : public engine::ComponentBase<GlimoShopPurchaseView, CalMorren::Sembrolith::UI::Components::Screen>,
      public Shop::IShopPurchaseView {
 public:
  engine::Canvas* canvas = nullptr;
  engine::GameObject* inProgressState = nullptr;
  engine::GameObject* successState = nullptr;
  CalMorren::Sembrolith::UI::Components::Button* purchaseSuccessButton = nullptr;
  CalMorren::Sembrolith::UI::Components::Button* closeButton = nullptr;

  // Starts closed: a shared instance waits unseen for its purchase.
  void Initialize() override;
  engine::Task<> Open() override;
  engine::Task<> Close() override;
  engine::Task<> SetStateInProgress() override;
  engine::Task<> SetStateSuccess() override;
  engine::Task<> SetStateFailure() override;
  [[nodiscard]] int SortingOrder() const override { return canvas != nullptr ? canvas->sortingOrder() : 0; }
  void SetSortingOrder(int order) override {
    if (canvas != nullptr) canvas->set_sortingOrder(order);
  }

 private:
  void ShowState(engine::GameObject* state);
};

// One designed panel per shop error, each dismissed by one of its buttons;
// a failed catalogue while the device is offline shows the no-internet
// panel. Codes without a panel (a cancelled purchase among them) show
// nothing.
class GlimoShopStatusView final
    : public engine::ComponentBase<GlimoShopStatusView, CalMorren::Sembrolith::UI::Components::Screen>,
      public Shop::IShopStatusView {
 public:
  struct Panel {
    engine::GameObject* state = nullptr;
    CalMorren::Sembrolith::UI::Components::Button* button = nullptr;
    CalMorren::Sembrolith::UI::Components::Button* secondButton = nullptr;
  };
  // The panels by error code (Calmorren::Shop::ErrorCode).
  std::map<int, Panel> panels;
  Panel noInternetConnection;
  engine::Canvas* canvas = nullptr;
  std::shared_ptr<Network::INetworkStateProvider> networkStateProvider;

  // Starts closed, as between two messages.
  void Initialize() override;
  engine::Task<> DisplayErrorMessage(int errorCode, std::string info) override;
  [[nodiscard]] int SortingOrder() const override { return canvas != nullptr ? canvas->sortingOrder() : 0; }
  void SetSortingOrder(int order) override {
    if (canvas != nullptr) canvas->set_sortingOrder(order);
  }
  // The panel last shown, for captures and tests; none while hidden.
  [[nodiscard]] engine::GameObject* ShownPanel() const { return shown_; }

 private:
  void Hide();
  engine::GameObject* shown_ = nullptr;
};

}  // namespace Calmorren::Game

#pragma once

#include "engine/ui/canvas.h"
#include "shop/api/shop_views.h"
#include "shop/cards/fresh.h"
#include "ui/sembrolith/button.h"
#include "ui/sembrolith/screen.h"

namespace Game::Shop {

// A layer just behind the shop's views that reports a tap on it; it opens
// and closes with its screen's sequences.
class ShopOverlayView : public engine::ComponentBase<ShopOverlayView, CalMorren::Sembrolith::UI::Components::Screen>,
                        public Calmorren::Shop::IShopOverlayView {
 public:
  engine::Canvas* _canvas = nullptr;
  // Covers the overlay.
  CalMorren::Sembrolith::UI::Components::Button* _button = nullptr;

  void Initialize() override;
  engine::Event<>& Clicked() override { return clicked_.value; }
  engine::Task<> OpenAsync() override;
  engine::Task<> CloseAsync() override;
  using Container::SetInteractive;
  void SetInteractive(bool value) override { Container::SetInteractive(value, false); }
  void SortBehind(const flow::IVisuallySortable& other) override { SetSortingOrder(other.SortingOrder() - 1); }
  [[nodiscard]] int SortingOrder() const override { return _canvas != nullptr ? _canvas->sortingOrder() : 0; }
  void SetSortingOrder(int order) override {
    if (_canvas != nullptr) _canvas->set_sortingOrder(order);
  }

 protected:
  void OnDestroy() override { tapped_.value.Reset(); }

 private:
  Fresh<engine::Event<>> clicked_;
  Fresh<engine::Subscription> tapped_;
};

}  // namespace Game::Shop

#pragma once

#include "engine/ui/canvas.h"
#include "shop/api/shop_views.h"
#include "ui/sembrolith/screen.h"
#include "ui/sembrolith/sequence.h"

namespace Game::Shop {

// The progress of a purchase: each state is a sequence played on the
// screen, and reaching the state is the end of its play. It keeps nothing
// between calls.
class ShopPurchaseView final
    : public engine::ComponentBase<ShopPurchaseView, CalMorren::Sembrolith::UI::Components::Screen>,
      public Calmorren::Shop::IShopPurchaseView {
 public:
  engine::Canvas* _canvas = nullptr;
  CalMorren::Sembrolith::Sequence _inProgressState;
  CalMorren::Sembrolith::Sequence _successState;
  CalMorren::Sembrolith::Sequence _failureState;

  engine::Task<> Open() override;
  engine::Task<> Close() override;
  engine::Task<> SetStateInProgress() override { return PlayState(_inProgressState); }
  engine::Task<> SetStateSuccess() override { return PlayState(_successState); }
  engine::Task<> SetStateFailure() override { return PlayState(_failureState); }
  [[nodiscard]] int SortingOrder() const override { return _canvas != nullptr ? _canvas->sortingOrder() : 0; }
  void SetSortingOrder(int order) override {
    if (_canvas != nullptr) _canvas->set_sortingOrder(order);
  }

 private:
  engine::Task<> PlayState(CalMorren::Sembrolith::Sequence& state);
};

}  // namespace Game::Shop

#include "shop/views/shop_purchase_view.h"

#include "ui/sembrolith/awaitable_extensions.h"

namespace Game::Shop {

namespace {
using CalMorren::Sembrolith::ScreenExtensions;
}  // namespace

engine::Task<> ShopPurchaseView::Open() { return ScreenExtensions::OpenAsync(*this, false); }

engine::Task<> ShopPurchaseView::Close() { return ScreenExtensions::CloseAsync(*this, false); }

engine::Task<> ShopPurchaseView::PlayState(CalMorren::Sembrolith::Sequence& state) {
  // Behind what the screen already has queued (its opening), events on.
  return CalMorren::Sembrolith::SequenceExtensions::PlayAsync(state, VisualObject(), false, false, true);
}

}  // namespace Game::Shop

/*
 * Turns a tap on the overlay's button into its own Clicked event, and opens and closes through the
 * screen's sequences.
 */
#include "shop/views/shop_overlay_view.h"

#include "ui/sembrolith/awaitable_extensions.h"

namespace Game::Shop {

void ShopOverlayView::Initialize() {
  Screen::Initialize();
  // The handler captures `this`, so tapped_ holds the subscription for OnDestroy to end.
  if (_button != nullptr)
    tapped_.value =
        _button->Clicked().Subscribe([this](CalMorren::Sembrolith::UI::IClickable&) { clicked_.value.Raise(); });
}

engine::Task<> ShopOverlayView::OpenAsync() { return CalMorren::Sembrolith::ScreenExtensions::OpenAsync(*this, false); }

engine::Task<> ShopOverlayView::CloseAsync() {
  return CalMorren::Sembrolith::ScreenExtensions::CloseAsync(*this, false);
}

}  // namespace Game::Shop

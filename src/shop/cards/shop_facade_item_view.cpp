/*
 * Holds one inner card of the kind that fits the offer and passes its taps on. Populate refills
 * that card when the kind is unchanged, else destroys it and builds another. Both paths end in
 * FollowTaps, since OnDisable drops the tap subscription.
 */
#include "shop/cards/shop_facade_item_view.h"

#include <stdexcept>

namespace Calmorren::Game {

void ShopFacadeItemView::Populate(const Shop::ShopItemViewData& data, Tickable::ITickableService& tickableService) {
  // An item without an offer counts as Coins, which is also the initial kind; the null check below
  // is what makes the first fill build a card.
  const ShopItemType kind = data.Item.shopOffer ? KindOf(*data.Item.shopOffer) : ShopItemType::Coins;
  _data = data;
  // Filled again (a rebuilt shop): a card of the same kind is reused. Its
  // taps are followed again: a hidden facade stopped following them.
  if (_contentView != nullptr && kind == _shopItemType) {
    _contentView->Populate(data, tickableService);
    FollowTaps();
    return;
  }
  if (auto* previous = dynamic_cast<engine::Component*>(_contentView)) {
    if (auto* visual = dynamic_cast<CalMorren::Sembrolith::UI::Components::VisualComponent*>(previous))
      RemoveChild(*visual, true);
    engine::Object::Destroy(&previous->gameObject());
  }
  // Cleared before building, so that after the throw below no pointer to the destroyed card
  // remains and the next fill builds anew.
  _contentView = nullptr;
  _shopItemType = kind;
  const CardBuilder& build = _shopItemType == ShopItemType::Bundle  ? _bundleItemViewSource
                             : _shopItemType == ShopItemType::NoAds ? _noAdsItemViewSource
                                                                    : _coinsItemViewSource;
  // An unset builder or container gives null, which ends in the exception below.
  Shop::IShopItemView* card = build && _contentContainer != nullptr ? build(*_contentContainer) : nullptr;
  auto* component = dynamic_cast<engine::Component*>(card);
  if (component == nullptr) throw std::invalid_argument("Provided view is not a Component");
  if (auto* visual = dynamic_cast<CalMorren::Sembrolith::UI::Components::VisualComponent*>(component))
    AddChild(*visual, true);
  if (_layoutElement != nullptr) _layoutElement->set_minHeight(heights.Of(_shopItemType));
  card->Populate(data, tickableService);
  _contentView = card;
  FollowTaps();
}

void ShopFacadeItemView::FollowTaps() {
  // Needs a content view, which both callers ensure. The item is read from _data at the tap, so it
  // is that of the latest fill.
  contentClicked_.value =
      _contentView->ClickedItem().Subscribe([this](const LiveOps::ShopItem&) { clickedItem_.value.Raise(_data.Item); });
}

}  // namespace Calmorren::Game

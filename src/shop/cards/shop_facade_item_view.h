#pragma once

#include <functional>

#include "engine/ui/layout_element.h"
#include "shop/cards/card_cooldown.h"
#include "shop/cards/fresh.h"
#include "shop/cards/shop_card_kinds.h"
#include "shop/cards/shop_item_view.h"

namespace Calmorren::Game {

// The one card a section makes for every offer: it picks the coin,
// ad-removal or bundle card by the offer's content, builds it inside
// itself at that kind's height and forwards its taps as its own item.
class ShopFacadeItemView final
    : public engine::ComponentBase<ShopFacadeItemView, CalMorren::Sembrolith::UI::Components::Container>,
      public Shop::IShopItemView {
 public:
  // Builds a card of one kind under `parent`; it must be a scene component.
  using CardBuilder = std::function<Shop::IShopItemView*(engine::Transform& parent)>;

  CardBuilder _coinsItemViewSource, _noAdsItemViewSource, _bundleItemViewSource;
  engine::Transform* _contentContainer = nullptr;
  engine::LayoutElement* _layoutElement = nullptr;
  ShopCardHeights heights;

  engine::Event<const LiveOps::ShopItem&>& ClickedItem() override { return clickedItem_.value; }
  void Populate(const Shop::ShopItemViewData& data, Tickable::ITickableService& tickableService) override;
  [[nodiscard]] ShopItemType Kind() const { return _shopItemType; }
  [[nodiscard]] Shop::IShopItemView* ContentView() const { return _contentView; }

 protected:
  void OnDisable() override { contentClicked_.value.Reset(); }

 private:
  void FollowTaps();

  ShopItemType _shopItemType = ShopItemType::Coins;
  Shop::ShopItemViewData _data;
  Shop::IShopItemView* _contentView = nullptr;
  ::Game::Shop::Fresh<engine::Event<const LiveOps::ShopItem&>> clickedItem_;
  ::Game::Shop::Fresh<engine::Subscription> contentClicked_;
};

}  // namespace Calmorren::Game

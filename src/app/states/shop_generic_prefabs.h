#pragma once

#include "app/states/shop_prefab_parts.h"
#include "engine/runtime/game_object.h"
#include "shop/cards/shop_item_view.h"

// The shop's generic overlay, purchase and status views in the game's look.
// The game's view sources name its own views; these are there for a source
// that names them.
namespace app {

engine::GameObject* BuildShopOverlayView(engine::Transform* parent, const ShopLooks& looks);
engine::GameObject* BuildShopPurchaseView(engine::Transform* parent, const ShopLooks& looks);
// Its texts are the terms of "shop/status/..." in `translate`'s language.
engine::GameObject* BuildShopStatusView(engine::Transform* parent, const ShopLooks& looks,
                                        ::Game::Shop::Translate translate);

}  // namespace app

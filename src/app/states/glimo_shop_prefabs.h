#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/runtime/transform.h"
#include "foundation/network/network_state_provider.h"
#include "shop/api/shop_views.h"

namespace Calmorren::Game {
class GlimoShopLoseOfferView;
}

namespace app {

inline constexpr std::string_view kGlimoShopViewPrefab = "Shop/GlimoShopView";
inline constexpr std::string_view kGlimoShopOverlayViewPrefab = "Shop/GlimoShopOverlayView";
inline constexpr std::string_view kGlimoShopPurchaseViewPrefab = "Shop/GlimoShopPurchaseView";
inline constexpr std::string_view kGlimoShopStatusViewPrefab = "Shop/GlimoShopStatusView";
inline constexpr std::string_view kShopSectionViewPrefab = "Shop/ShopSectionView";
inline constexpr std::string_view kShopFacadeItemViewPrefab = "Shop/ShopFacadeItemView";
inline constexpr std::string_view kShopOverlayViewPrefab = "Shop/ShopOverlayView";
inline constexpr std::string_view kShopPurchaseViewPrefab = "Shop/ShopPurchaseView";
inline constexpr std::string_view kShopStatusViewPrefab = "Shop/ShopStatusView";

// What the shop's screens read at run time: translations and whether the
// device is online (the status view's no-internet panel).
struct GlimoShopPrefabNeeds {
  std::function<std::string(const std::string& term)> translate;
  std::shared_ptr<Calmorren::Network::INetworkStateProvider> networkStateProvider;
};

// The game's shop screens, their sections and cards, and the generic
// overlay, purchase and status views, drawn in the lobby's look with the
// shop's own values from "Shop/ShopStyle".
void RegisterGlimoShopPrefabs(GlimoShopPrefabNeeds needs);

// The lose offer's card on `parent`'s object, filling it: a coin pack's card
// and its buy button.
Calmorren::Game::GlimoShopLoseOfferView& BuildGlimoShopLoseOfferView(engine::Transform& parent);

// The four shared views of the shop over those prefabs.
std::shared_ptr<Calmorren::Shop::ShopViewSources> GlimoShopViewSources();

}  // namespace app

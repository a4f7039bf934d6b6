#pragma once

#include "engine/di/container_builder.h"

namespace app {

// The shop of the application scope.
//
// Needs registered: Calmorren::Host::Purchasing::IPurchasingManager,
// shop::IRewardsManager, Calmorren::Tickable::ITickableService, GameCamera,
// UiSafeAreaService, meta::IBottomBarMenuPresenter, the lobby's coin and
// lives widget presenters, INetworkStateProvider and II2LocService.
//
// Registers: the game's shop prefabs (once the scope starts), the four
// shared shop view sources (Calmorren::Shop::ShopViewSources), the shop
// states (IShopStateFactory) and controllers (IShopControllerFactory), the
// lobby tab's frame (shop::IShopScreenPresenter), the overlay's frame
// (shop::IShopOverlayPresenter, per scope), the lose offer
// (shop::ILoseOfferService, one for the application), its card's presenter
// (Calmorren::Quarn::GlimoShopLoseOfferPresenter, per scope) and the
// no-internet view's source.
void RegisterShop(engine::di::ContainerBuilder& builder);

// The level's own overlay frame, kept for the gameplay scope.
void RegisterGameplayShop(engine::di::ContainerBuilder& builder);

}  // namespace app

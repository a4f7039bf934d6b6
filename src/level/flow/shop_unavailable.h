#pragma once

#include <memory>

#include "app/api/game_camera.h"
#include "flow/asset_source.h"
#include "level/flow/notice_screen.h"
#include "shop/api/i_lose_offer_service.h"
#include "shop/api/i_shop_controller.h"
#include "shop/api/i_shop_presenters.h"
#include "shop/api/i_shop_state_factory.h"

// What the game runs on while purchasing is not part of it: the shop opens
// a screen that says so and closes on its button; there is no offer and no
// purchase.
namespace level::gameplay {

using ShopUnavailableScreenSource = std::shared_ptr<::flow::AssetSource<ShopUnavailableScreen>>;

class ShopUnavailableStates final : public Calmorren::Shop::IShopStateFactory {
 public:
  ShopUnavailableStates(ShopUnavailableScreenSource screenSource, std::shared_ptr<app::GameCamera> gameCamera)
      : screenSource_(std::move(screenSource)), gameCamera_(std::move(gameCamera)) {}
  std::shared_ptr<::flow::AppState> Create(std::shared_ptr<::flow::AppStateTrigger> onBack) override;

 private:
  ShopUnavailableScreenSource screenSource_;
  std::shared_ptr<app::GameCamera> gameCamera_;
};

// The unavailable shop has no frame of its own around its screen.
class ShopUnavailableFrame final : public shop::IShopScreenPresenter, public shop::IShopOverlayPresenter {
 public:
  void SetInteractive(bool) override {}
  engine::Task<> Enter() override { return engine::Task<>::CompletedTask(); }
  engine::Task<> Exit() override { return engine::Task<>::CompletedTask(); }
};

class NoLoseOffer final : public shop::ILoseOfferService {
 public:
  [[nodiscard]] std::optional<Calmorren::LiveOps::ShopItem> CachedLoseOffer() const override { return std::nullopt; }
  [[nodiscard]] Calmorren::Shop::ShopItemViewData CachedLoseOfferViewData() const override { return {}; }
  [[nodiscard]] bool IsExpired() const override { return false; }
  engine::Task<bool> CheckOfferAvailability() override { return engine::Task<bool>::FromResult(false); }
  void SetOfferExpired() override {}
  void ResetOffer() override {}
};

// Every purchase fails at once with FailedToOpenShop.
class ShopUnavailableControllers final : public Calmorren::Shop::IShopControllerFactory {
 public:
  std::unique_ptr<Calmorren::Shop::IShopController> Create(const Calmorren::Shop::ShopViews& views) override;
};

// View sources that refuse to make views: there are no shop views.
std::shared_ptr<Calmorren::Shop::ShopViewSources> ShopUnavailableViewSources();

}  // namespace level::gameplay

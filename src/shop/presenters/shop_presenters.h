#pragma once

#include <memory>

#include "app/api/game_camera.h"
#include "app/api/ui_safe_area_service.h"
#include "engine/runtime/object_ref.h"
#include "meta/api/coins_widget.h"
#include "meta/api/i_bottom_bar_menu_presenter.h"
#include "meta/api/lives_widget.h"
#include "shop/api/i_shop_presenters.h"
#include "shop/api/shop_views.h"
#include "shop/views/glimo_shop_views.h"

namespace Calmorren::Quarn {

// Sets the game's shop screen up before the shop state runs on it: camera,
// safe area and the coins and lives widgets; the views are the shared
// instances the shop state gets next. Exit releases the widgets and closes
// and destroys the shop screen (the overlay is the shop state's). No error
// is caught: a source that does not give the game's views fails Enter.
class ShopBasePresenter {
 public:
  struct Services {
    std::shared_ptr<app::GameCamera> gameCamera;
    std::shared_ptr<Shop::ShopViewSources> viewSources;
    std::shared_ptr<meta::CoinsWidgetPresenter> coinsWidgetPresenter;
    std::shared_ptr<meta::LivesWidgetPresenter> livesWidgetPresenter;
    std::shared_ptr<app::UiSafeAreaService> safeAreaService;
  };
  explicit ShopBasePresenter(Services services) : services_(std::move(services)) {}
  virtual ~ShopBasePresenter() = default;

  virtual engine::Task<> Enter();
  virtual engine::Task<> Exit();
  virtual void SetInteractive(bool flag);

 protected:
  // Null before the first Enter and once the screen is destroyed.
  [[nodiscard]] Game::GlimoShopView* Screen() const { return screenInstance_.get(); }

 private:
  Services services_;
  engine::ObjectRef<Game::GlimoShopView> screenInstance_;
};

// The shop as the lobby's "Shop" tab: the tab bar shows the tab selected
// and is locked and unlocked with the shop.
class ShopScreenPresenter final : public ShopBasePresenter, public shop::IShopScreenPresenter {
 public:
  ShopScreenPresenter(Services services, std::shared_ptr<meta::IBottomBarMenuPresenter> bottomBarMenuPresenter)
      : ShopBasePresenter(std::move(services)), bottomBarMenuPresenter_(std::move(bottomBarMenuPresenter)) {}

  engine::Task<> Enter() override;
  engine::Task<> Exit() override;
  void SetInteractive(bool flag) override;

 private:
  std::shared_ptr<meta::IBottomBarMenuPresenter> bottomBarMenuPresenter_;
};

// The shop over another screen: above everything, with its close button.
class ShopOverlayPresenter final : public ShopBasePresenter, public shop::IShopOverlayPresenter {
 public:
  using ShopBasePresenter::ShopBasePresenter;
  engine::Task<> Enter() override;
  engine::Task<> Exit() override { return ShopBasePresenter::Exit(); }
};

}  // namespace Calmorren::Quarn

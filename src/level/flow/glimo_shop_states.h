#pragma once

#include <memory>

#include "analytics/api/i_analytics_service.h"
#include "app/api/app_triggers.h"
#include "app/api/game_camera.h"
#include "flow/api/app_state.h"
#include "flow/app_state_layer.h"
#include "flow/asset_source.h"
#include "foundation/network/network_state_provider.h"
#include "level/flow/notice_screen.h"
#include "shop/api/i_shop_presenters.h"
#include "shop/api/i_shop_state_factory.h"

namespace level::gameplay {

using NoInternetViewSource = std::shared_ptr<::flow::AssetSource<GlimoNoInternetConnectionView>>;

// What both shop states are made of.
struct GlimoShopServices {
  std::shared_ptr<Calmorren::Shop::IShopStateFactory> shopStates;
  std::shared_ptr<Calmorren::Network::INetworkStateProvider> networkStateProvider;
  NoInternetViewSource noInternetScreenHandle;
  std::shared_ptr<app::GameCamera> gameCamera;
  std::shared_ptr<analytics::IAnalyticsService> analyticsService;
};

// The no-internet view one shop visit shows in place of the shop; its
// button fires the shop's back trigger.
class NoInternetNotice {
 public:
  explicit NoInternetNotice(GlimoShopServices& services) : services_(services) {}
  engine::Task<> Show(std::shared_ptr<::flow::AppStateTrigger> onBack);
  [[nodiscard]] bool IsShown() const { return view_.get() != nullptr; }
  // Closes and destroys the view when there is one.
  engine::Task<> Hide();

 private:
  GlimoShopServices& services_;
  engine::ObjectRef<GlimoNoInternetConnectionView> view_;
  engine::Subscription tryAgain_;
};

// What both shop states share: the shop's own state run inside theirs, and
// the no-internet view shown in its place.
class GlimoShopStateBase : public ::flow::AppState {
 public:
  engine::Task<> Load() override { return shopState_->Load(); }
  engine::Task<> Unload() override { return shopState_->Unload(); }
  void OnTryAgainButtonPressed() { onBack_->Fire(); }

 protected:
  GlimoShopStateBase(std::shared_ptr<::flow::AppStateTrigger> onBack, GlimoShopServices services);

  engine::Task<bool> CheckInternetConnection() { return services_.networkStateProvider->CheckInternetConnection(); }
  engine::Task<> EnterShop();
  engine::Task<> ShowNoInternet() { return noInternet_.Show(onBack_); }
  // The shop's own exit, when its enter ran: it alone releases the view
  // handlers, the server-reward handler and a population still running.
  engine::Task<> ExitShop();
  [[nodiscard]] bool ShopEntered() const { return shopEntered_; }

  GlimoShopServices services_;
  NoInternetNotice noInternet_{services_};

 private:
  std::shared_ptr<::flow::AppStateTrigger> onBack_;
  std::shared_ptr<::flow::AppState> shopState_;
  bool shopEntered_ = false;
};

// The full-screen shop of the lobby: the shop inside its frame when the
// internet is there, the no-internet view otherwise.
class GlimoShopState final : public GlimoShopStateBase {
 public:
  GlimoShopState(std::shared_ptr<shop::IShopScreenPresenter> shopScreenPresenter,
                 std::shared_ptr<app::ReturnToMenuConfirmedTrigger> returnToMenuConfirmedTrigger,
                 GlimoShopServices services);

  // A layer "Shop Menu Layer" left on "return-to-menu-confirmed".
  static std::shared_ptr<::flow::AppStateLayer> Build(
      std::shared_ptr<shop::IShopScreenPresenter> shopScreenPresenter,
      std::shared_ptr<app::ReturnToMenuConfirmedTrigger> returnToMenuConfirmedTrigger, GlimoShopServices services);

  engine::Task<> Enter() override;
  engine::Task<> Exit() override;

 private:
  std::shared_ptr<shop::IShopScreenPresenter> shopScreenPresenter_;
};

// The shop over another screen (the lives inventory or a level), left on a
// trigger of its own.
class GlimoShopOverlayState final : public GlimoShopStateBase {
 public:
  GlimoShopOverlayState(std::shared_ptr<shop::IShopOverlayPresenter> shopScreenPresenter,
                        std::shared_ptr<::flow::AppStateTrigger> onBack, GlimoShopServices services);

  // A layer "Shop Overlay Layer" left on the state's own empty-id trigger.
  static std::shared_ptr<::flow::AppStateLayer> Build(std::shared_ptr<shop::IShopOverlayPresenter> shopScreenPresenter,
                                                      GlimoShopServices services);

  engine::Task<> Enter() override;
  engine::Task<> Exit() override;

 private:
  std::shared_ptr<shop::IShopOverlayPresenter> shopScreenPresenter_;
};

// Holders of the two shop layers, made once per scope by the container.
class GlimoShopLayer {
 public:
  GlimoShopLayer(std::shared_ptr<shop::IShopScreenPresenter> shopScreenPresenter,
                 std::shared_ptr<app::ReturnToMenuConfirmedTrigger> returnToMenuConfirmedTrigger,
                 std::shared_ptr<Calmorren::Shop::IShopStateFactory> shopStates,
                 std::shared_ptr<Calmorren::Network::INetworkStateProvider> networkStateProvider,
                 NoInternetViewSource noInternetScreenHandle, std::shared_ptr<app::GameCamera> gameCamera,
                 std::shared_ptr<analytics::IAnalyticsService> analyticsService);
  [[nodiscard]] const std::shared_ptr<::flow::AppStateLayer>& Value() const { return value_; }

 private:
  std::shared_ptr<::flow::AppStateLayer> value_;
};

class GlimoShopOverlayLayer {
 public:
  GlimoShopOverlayLayer(std::shared_ptr<shop::IShopOverlayPresenter> shopScreenPresenter,
                        std::shared_ptr<Calmorren::Shop::IShopStateFactory> shopStates,
                        std::shared_ptr<Calmorren::Network::INetworkStateProvider> networkStateProvider,
                        NoInternetViewSource noInternetScreenHandle, std::shared_ptr<app::GameCamera> gameCamera,
                        std::shared_ptr<analytics::IAnalyticsService> analyticsService);
  [[nodiscard]] const std::shared_ptr<::flow::AppStateLayer>& Value() const { return value_; }

 private:
  std::shared_ptr<::flow::AppStateLayer> value_;
};

}  // namespace level::gameplay

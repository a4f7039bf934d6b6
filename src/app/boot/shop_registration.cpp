/*
 * Tells the container how to build the shop: its view sources, factories, presenters and lose
 * offer, and the entry point that registers its prefabs. The factories are lambdas that run later
 * and resolve their dependencies at that point, so the services they name may be registered
 * elsewhere and in a different order. State and controller factories are single instances, while
 * the presenters belong to a scope.
 */
#include "app/boot/shop_registration.h"

#include "app/api/game_camera.h"
#include "app/api/ui_safe_area_service.h"
#include "app/states/glimo_shop_prefabs.h"
#include "device/api/i_i2loc_service.h"
#include "engine/di/entry_points.h"
#include "engine/runtime/run_once.h"
#include "flow/asset_source.h"
#include "foundation/lifecycle/tickable_service.h"
#include "foundation/network/network_state_provider.h"
#include "level/flow/notice_screen.h"
#include "meta/api/i_bottom_bar_menu_presenter.h"
#include "meta/widgets/widget_presenters.h"
#include "shop/api/i_purchasing_manager.h"
#include "shop/api/i_rewards_manager.h"
#include "shop/flow/shop_flow_factories.h"
#include "shop/loseoffer/glimo_shop_lose_offer.h"
#include "shop/loseoffer/lose_offer_service.h"
#include "shop/presenters/shop_presenters.h"

namespace app {
namespace {

using Calmorren::Host::Purchasing::IPurchasingManager;
using engine::di::IObjectResolver;
using engine::di::Lifetime;

// Registers the shop's prefabs when the scope starts: they read the
// translations and the network state from it.
class ShopPrefabsStart final : public engine::di::IInitializable {
 public:
  // The parameters are in the same order as the service types listed at this class's registration
  // in RegisterShop.
  ShopPrefabsStart(std::shared_ptr<Calmorren::I2Loc::II2LocService> i2loc,
                   std::shared_ptr<Calmorren::Network::INetworkStateProvider> network)
      : i2loc_(std::move(i2loc)), network_(std::move(network)) {}
  void Initialize() override {
    // The translation lookup captures its own shared pointer to the service, so it stays valid
    // even after this object is gone. It is called per term, so each text is looked up when it is
    // asked for.
    RegisterGlimoShopPrefabs(GlimoShopPrefabNeeds{
        [i2loc = i2loc_](const std::string& term) { return i2loc->GetTranslation(term); }, network_});
    // These prefabs take nothing from the scope, so one registration is enough. The shop's prefabs
    // above are given this scope's services and are registered at each start.
    engine::RunOnce([] { level::gameplay::RegisterNoticeScreenPrefabs(); });
  }

 private:
  std::shared_ptr<Calmorren::I2Loc::II2LocService> i2loc_;
  std::shared_ptr<Calmorren::Network::INetworkStateProvider> network_;
};

// The services shared by the shop screen and the overlay, gathered in one place so both presenters
// get the same set. The values are matched by position, so their order must follow that of
// Services.
Calmorren::Quarn::ShopBasePresenter::Services PresenterServices(IObjectResolver& r) {
  return {r.Resolve<GameCamera>(), r.Resolve<Calmorren::Shop::ShopViewSources>(),
          r.Resolve<meta::widgets::CoinsWidgetPresenter>(), r.Resolve<meta::widgets::LivesWidgetPresenter>(),
          r.Resolve<UiSafeAreaService>()};
}

}  // namespace

void RegisterShop(engine::di::ContainerBuilder& builder) {
  // The types after the entry point are its constructor's dependencies.
  builder.RegisterEntryPoint<ShopPrefabsStart, Calmorren::I2Loc::II2LocService,
                             Calmorren::Network::INetworkStateProvider>();
  builder.RegisterInstance(GlimoShopViewSources());
  builder
      .RegisterFactory<Calmorren::Shop::ShopStateFactory>(
          Lifetime::Singleton,
          [](IObjectResolver& r) {
            // The view sources come from the instance registered above; the purchasing manager,
            // rewards manager and tick service must be registered by other code before the factory
            // is first resolved.
            return std::make_shared<Calmorren::Shop::ShopStateFactory>(
                r.Resolve<Calmorren::Shop::ShopViewSources>(),
                Calmorren::Shop::ShopState::Services{r.Resolve<IPurchasingManager>(),
                                                     r.Resolve<shop::IRewardsManager>(),
                                                     r.Resolve<Calmorren::Tickable::ITickableService>()});
          })
      .As<Calmorren::Shop::IShopStateFactory>();
  builder
      .RegisterFactory<Calmorren::Shop::ShopControllerFactory>(
          Lifetime::Singleton,
          [](IObjectResolver& r) {
            return std::make_shared<Calmorren::Shop::ShopControllerFactory>(
                r.Resolve<IPurchasingManager>(), r.Resolve<Calmorren::Tickable::ITickableService>());
          })
      .As<Calmorren::Shop::IShopControllerFactory>();
  // Scoped, as a presenter holds widgets and a camera resolved for it: each scope gets its own
  // rather than sharing one.
  builder
      .RegisterFactory<Calmorren::Quarn::ShopScreenPresenter>(
          Lifetime::Scoped,
          [](IObjectResolver& r) {
            return std::make_shared<Calmorren::Quarn::ShopScreenPresenter>(PresenterServices(r),
                                                                           r.Resolve<meta::IBottomBarMenuPresenter>());
          })
      .As<shop::IShopScreenPresenter>();
  // The overlay's registration is a function of its own, so it can also be applied to a builder
  // without the rest of the shop.
  RegisterGameplayShop(builder);
  // A singleton, in contrast to the card presenter below: the presenters of different scopes work
  // with the same offer service.
  builder
      .RegisterFactory<Calmorren::Quarn::LoseOfferService>(
          Lifetime::Singleton,
          [](IObjectResolver& r) {
            return std::make_shared<Calmorren::Quarn::LoseOfferService>(r.Resolve<IPurchasingManager>());
          })
      .As<shop::ILoseOfferService>();
  // One card presenter per scope: a level's lose screen has its own.
  builder
      .Register<Calmorren::Quarn::GlimoShopLoseOfferPresenter, shop::ILoseOfferService,
                Calmorren::Tickable::ITickableService>(Lifetime::Scoped)
      .AsSelf()
      .As<Calmorren::Quarn::IGlimoShopLoseOfferPresenter>();
  // Registered as a ready instance made from the prefab's key. The leading colons make the lookup
  // of flow start at the global namespace, so a nested namespace of that name can't be picked
  // instead.
  builder.RegisterInstance(std::make_shared<::flow::AssetSource<level::gameplay::GlimoNoInternetConnectionView>>(
      ::flow::AssetSource<level::gameplay::GlimoNoInternetConnectionView>::FromKey(
          std::string(level::gameplay::kNoInternetConnectionViewPrefab))));
}

// Registers only the overlay presenter. A container given this alone must still be able to resolve
// everything PresenterServices asks for, the shop's view sources included, or building the
// presenter fails.
void RegisterGameplayShop(engine::di::ContainerBuilder& builder) {
  builder
      .RegisterFactory<Calmorren::Quarn::ShopOverlayPresenter>(
          Lifetime::Scoped,
          [](IObjectResolver& r) {
            return std::make_shared<Calmorren::Quarn::ShopOverlayPresenter>(PresenterServices(r));
          })
      .As<shop::IShopOverlayPresenter>();
}

}  // namespace app

#include "meta/lives/lives_inventory_registration.h"

#include "meta/lives/lives_inventory_screen_presenter.h"

namespace meta {

void RegisterLivesInventory(engine::di::ContainerBuilder& builder) {
  RegisterLivesInventoryScreenPrefab();
  auto screens = std::make_shared<flow::AssetSource<LivesInventoryScreen>>(
      flow::AssetSource<LivesInventoryScreen>::FromKey(std::string(kLivesInventoryScreenPrefab)));
  builder
      .RegisterFactory<LivesInventoryScreenPresenter>(
          engine::di::Lifetime::Scoped,
          [screens](engine::di::IObjectResolver& r) {
            LivesInventoryServices services{screens,
                                            r.Resolve<Calmorren::Data::IDataSource<app::LivesConfig>>(),
                                            *r.Resolve<app::UiSafeAreaService>(),
                                            *r.Resolve<IUserLivesService>(),
                                            *r.Resolve<UserLivesRestorer>(),
                                            *r.Resolve<meta::AudioService>(),
                                            *r.Resolve<device::IHapticService>(),
                                            *r.Resolve<app::GameCamera>()};
            return std::make_shared<LivesInventoryScreenPresenter>(
                std::move(services),
                std::make_unique<widgets::CoinsWidgetPresenter>(*r.Resolve<IUserCoinsService>(),
                                                                *r.Resolve<meta::AudioService>(),
                                                                *r.Resolve<device::IHapticService>()),
                std::make_unique<widgets::LivesWidgetPresenter>(*r.Resolve<IUserLivesService>(),
                                                                *r.Resolve<IUserInfiniteLivesService>(),
                                                                *r.Resolve<UserLivesRestorer>()),
                r.Resolve<RewardedAdsButtonPresenter>());
          })
      .As<ILivesInventoryScreenPresenter>();
}

}  // namespace meta

/*
 * Registers the prefab and a scoped factory that assembles the lives screen's presenter. For each
 * presenter the factory resolves the services, builds new coins and lives widget presenters and
 * passes on the shared screen source.
 */
#include "meta/lives/lives_inventory_registration.h"

#include "meta/lives/lives_inventory_screen_presenter.h"

namespace meta {

void RegisterLivesInventory(engine::di::ContainerBuilder& builder) {
  RegisterLivesInventoryScreenPrefab();
  // Captured by value in the factory, so the source lives as long as the factory does and its
  // presenters share it.
  auto screens = std::make_shared<flow::AssetSource<LivesInventoryScreen>>(
      flow::AssetSource<LivesInventoryScreen>::FromKey(std::string(kLivesInventoryScreenPrefab)));
  builder
      .RegisterFactory<LivesInventoryScreenPresenter>(
          engine::di::Lifetime::Scoped,
          [screens](engine::di::IObjectResolver& r) {
            using engine::di::Ref;
            // The order of these types must match the parameters of the lambda below. Those in Ref
            // arrive as references, so the services must outlive the presenter; the other two are
            // moved into it.
            return engine::di::MakeBorrowing<
                LivesInventoryScreenPresenter, Calmorren::Data::IDataSource<app::LivesConfig>,
                Ref<app::UiSafeAreaService>, Ref<IUserLivesService>, Ref<UserLivesRestorer>, Ref<meta::AudioService>,
                Ref<device::IHapticService>, Ref<app::GameCamera>, Ref<IUserCoinsService>,
                Ref<IUserInfiniteLivesService>, RewardedAdsButtonPresenter>(
                r, [&screens](auto livesConfig, auto& safeArea, auto& lives, auto& restorer, auto& audio, auto& haptics,
                              auto& camera, auto& coins, auto& infiniteLives, auto adsButton) {
                  return LivesInventoryScreenPresenter(
                      LivesInventoryServices{screens, std::move(livesConfig), safeArea, lives, restorer, audio, haptics,
                                             camera},
                      std::make_unique<widgets::CoinsWidgetPresenter>(coins, audio, haptics),
                      std::make_unique<widgets::LivesWidgetPresenter>(lives, infiniteLives, restorer),
                      std::move(adsButton));
                });
          })
      .As<ILivesInventoryScreenPresenter>();
}

}  // namespace meta

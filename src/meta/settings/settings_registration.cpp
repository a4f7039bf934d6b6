/*
 * Connects the two popups' prefabs with the presenters that show them. Each screen gets one asset
 * source, shared by the presenters its factory makes, and each factory collects the services from
 * the resolver and builds the presenter in place.
 */
#include "meta/settings/settings_registration.h"

#include "app/api/i_zendesk_service.h"
#include "meta/settings/profile_settings_screen_presenter.h"
#include "meta/settings/settings_meta_screen_presenter.h"

namespace meta {

using engine::di::IObjectResolver;
using engine::di::Lifetime;
using engine::di::MakeBorrowing;
using engine::di::Ref;

void RegisterSettingsScreenPrefabs() {
  RegisterSettingsMetaScreenPrefab();
  RegisterProfileSettingsScreenPrefab();
}

// Registers the prefabs as well, so a caller of this function needn't call
// RegisterSettingsScreenPrefabs itself.
void RegisterSettingsScreens(engine::di::ContainerBuilder& builder) {
  RegisterSettingsScreenPrefabs();
  // Kept by the factories: the presenters hold them for the scope's life.
  auto settings = std::make_shared<flow::AssetSource<SettingsMetaScreen>>(
      flow::AssetSource<SettingsMetaScreen>::FromKey(std::string(kSettingsMetaScreenPrefab)));
  auto profile = std::make_shared<flow::AssetSource<ProfileSettingsScreen>>(
      flow::AssetSource<ProfileSettingsScreen>::FromKey(std::string(kProfileSettingsScreenPrefab)));
  builder
      .RegisterFactory<SettingsMetaScreenPresenter>(
          Lifetime::Scoped,
          [settings](IObjectResolver& r) {
            // The services arrive in this order and fill SettingsMetaScreenServices by position,
            // so the list has to follow the order of the struct's fields.
            return MakeBorrowing<SettingsMetaScreenPresenter, Ref<app::GameCamera>,
                                 Ref<Calmorren::AppInfo::IAppInfoProvider>, Ref<devtools::IDebugService>,
                                 Ref<app::IZendeskService>, Ref<AudioService>, Ref<device::IHapticService>>(
                r, [&settings](auto&... services) {
                  // The links are read anew for each presenter. When they can't be loaded the
                  // presenter is still made, without them.
                  return SettingsMetaScreenPresenter(*settings, SettingsMetaScreenServices{services...},
                                                     SettingsLinks::Load());
                });
          })
      .As<app::ISettingsMetaScreenPresenter>();
  builder
      .RegisterFactory<ProfileSettingsScreenPresenter>(
          Lifetime::Scoped,
          [profile](IObjectResolver& r) {
            // The portraits come first, like their field, and without Ref: they arrive by value
            // and are moved into the struct's shared pointer, so the presenter shares their
            // ownership. The other services are only borrowed and must outlive it.
            return MakeBorrowing<ProfileSettingsScreenPresenter, Calmorren::Data::IDataSource<app::PortraitSprites>,
                                 Ref<app::GameCamera>, Ref<app::UiSafeAreaService>, Ref<AudioService>,
                                 Ref<device::IHapticService>>(r, [&profile](auto portraits, auto&... services) {
              return ProfileSettingsScreenPresenter(*profile,
                                                    ProfileSettingsScreenServices{std::move(portraits), services...},
                                                    DefaultProfileScreenTabConfigs());
            });
          })
      .As<app::IProfileSettingsScreenPresenter>();
}

}  // namespace meta

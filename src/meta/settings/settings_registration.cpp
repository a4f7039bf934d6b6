#include "meta/settings/settings_registration.h"

#include "app/api/i_zendesk_service.h"
#include "meta/settings/profile_settings_screen_presenter.h"
#include "meta/settings/settings_meta_screen_presenter.h"

namespace meta {

using engine::di::IObjectResolver;
using engine::di::Lifetime;

void RegisterSettingsScreenPrefabs() {
  RegisterSettingsMetaScreenPrefab();
  RegisterProfileSettingsScreenPrefab();
}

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
            return std::make_shared<SettingsMetaScreenPresenter>(
                *settings,
                SettingsMetaScreenServices{*r.Resolve<app::GameCamera>(),
                                           *r.Resolve<Calmorren::AppInfo::IAppInfoProvider>(),
                                           *r.Resolve<devtools::IDebugService>(), *r.Resolve<app::IZendeskService>(),
                                           *r.Resolve<AudioService>(), *r.Resolve<device::IHapticService>()},
                SettingsLinks::Load());
          })
      .As<app::ISettingsMetaScreenPresenter>();
  builder
      .RegisterFactory<ProfileSettingsScreenPresenter>(
          Lifetime::Scoped,
          [profile](IObjectResolver& r) {
            return std::make_shared<ProfileSettingsScreenPresenter>(
                *profile,
                ProfileSettingsScreenServices{r.Resolve<Calmorren::Data::IDataSource<app::PortraitSprites>>(),
                                              *r.Resolve<app::GameCamera>(), *r.Resolve<app::UiSafeAreaService>(),
                                              *r.Resolve<AudioService>(), *r.Resolve<device::IHapticService>()},
                DefaultProfileScreenTabConfigs());
          })
      .As<app::IProfileSettingsScreenPresenter>();
}

}  // namespace meta

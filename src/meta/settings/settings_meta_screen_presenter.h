#pragma once

#include <optional>
#include <string>

#include "app/api/base_settings_screen_presenter.h"
#include "app/api/game_camera.h"
#include "app/api/i_settings_meta_screen_presenter.h"
#include "app/api/i_zendesk_service.h"
#include "backend/api/i_app_info_provider.h"
#include "device/api/i_haptic_service.h"
#include "devtools/api/i_debug_service.h"
#include "flow/asset_source.h"
#include "meta/api/audio_service.h"
#include "meta/settings/settings_links.h"
#include "meta/settings/settings_meta_screen.h"

namespace meta {

struct SettingsMetaScreenServices {
  const app::GameCamera& camera;
  Calmorren::AppInfo::IAppInfoProvider& appInfoProvider;
  devtools::IDebugService& debugService;
  app::IZendeskService& zendeskService;
  AudioService& audio;
  device::IHapticService& haptics;
};

// The lobby's settings popup. Switch changes are reported, not applied:
// the settings state saves and applies them. Each visit gets a new screen.
class SettingsMetaScreenPresenter final : public app::BaseSettingsScreenPresenter<SettingsMetaScreen>,
                                          public app::ISettingsMetaScreenPresenter {
 public:
  // Without `links` the terms and privacy buttons log an error and open
  // nothing.
  SettingsMetaScreenPresenter(flow::AssetSource<SettingsMetaScreen>& settingsScreenHandle,
                              const SettingsMetaScreenServices& services, std::optional<SettingsLinks> links);

  void SetAppSettingsData(const app::AppSettingsData& data) override {
    BaseSettingsScreenPresenter::SetAppSettingsData(data);
  }
  engine::Task<> Enter() override;
  // Does nothing when the screen is gone already.
  engine::Task<> Exit() override;

  void OnHelpCenterClicked();
  void OnTermsAndConditionsClicked() { Open(links_ ? links_->TermsAndConditionsUrl : ""); }
  void OnPrivacyPolicyClicked() { Open(links_ ? links_->PrivacyPolicyUrl : ""); }

 private:
  static void Open(const std::string& url);

  flow::AssetSource<SettingsMetaScreen>& settingsScreenHandle_;
  Calmorren::AppInfo::IAppInfoProvider& appInfoProvider_;
  app::IZendeskService& zendeskService_;
  std::optional<SettingsLinks> links_;
  // The base raises its own events; the settings state listens on these.
  engine::Subscription closeRelay_;
  engine::Subscription changedRelay_;
  engine::Subscription helpCenter_;
  engine::Subscription terms_;
  engine::Subscription privacy_;
};

}  // namespace meta

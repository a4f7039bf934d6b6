#pragma once

#include <memory>
#include <string>

#include "app/api/game_camera.h"
#include "app/api/i_profile_settings_screen_presenter.h"
#include "app/api/portrait_sprites.h"
#include "app/api/ui_safe_area_service.h"
#include "device/api/i_haptic_service.h"
#include "engine/runtime/object_ref.h"
#include "flow/asset_source.h"
#include "foundation/data_source.h"
#include "meta/api/audio_service.h"
#include "meta/settings/profile_settings_screen.h"

namespace meta {

struct ProfileSettingsScreenServices {
  std::shared_ptr<Calmorren::Data::IDataSource<app::PortraitSprites>> portraits;
  const app::GameCamera& camera;
  const app::UiSafeAreaService& safeArea;
  AudioService& audio;
  device::IHapticService& haptics;
};

// The profile editor. It edits a copy of the profile it opens with; only a
// save hands the copy on. Each opening builds a new screen and a new copy.
class ProfileSettingsScreenPresenter final : public app::IProfileSettingsScreenPresenter {
 public:
  ProfileSettingsScreenPresenter(flow::AssetSource<ProfileSettingsScreen>& screenHandle,
                                 ProfileSettingsScreenServices services, ProfileScreenTabConfigs tabConfigs);

  engine::Task<> Initialize(const app::UserProfile& profile) override;
  // Does nothing when the screen is gone already.
  engine::Task<> Exit() override;

  void OnPortraitSelected(const std::string& portraitId);
  void OnNameChanged(const std::string& name) { newProfile_.name = name; }
  void OnCloseClicked();
  void OnSaveClicked();

  [[nodiscard]] ProfileSettingsScreen* Screen() const { return screenInstance_.get(); }

 private:
  void ForwardFeedback();
  // A visit ends once: a second tap on save or close while the screen
  // closes would save again and leave the lobby's layer twice.
  void EndVisit();

  flow::AssetSource<ProfileSettingsScreen>& screenHandle_;
  ProfileSettingsScreenServices services_;
  ProfileScreenTabConfigs tabConfigs_;
  engine::ObjectRef<ProfileSettingsScreen> screenInstance_;
  app::UserProfile newProfile_;
  engine::Subscription nameChanged_;
  engine::Subscription portraitSelected_;
  engine::Subscription closeClicked_;
  engine::Subscription saveClicked_;
};

}  // namespace meta

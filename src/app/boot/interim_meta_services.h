#pragma once

#include <memory>
#include <string>

#include "app/api/i_profile_settings_screen_presenter.h"
#include "app/api/i_settings_meta_screen_presenter.h"

// Services of the meta game and analytics that the application scope
// registers while those subsystems are still being built. Each is marked
// with what it waits for.
namespace app::interim {

// Waiting for the lobby's screens: the settings and profile screens close
// as soon as they are asked to open, so no visit can leave the player
// stuck.
class ClosingSettingsScreen final : public ISettingsMetaScreenPresenter {
 public:
  void SetAppSettingsData(const AppSettingsData&) override {}
  engine::Task<> Enter() override;
  engine::Task<> Exit() override { return engine::Task<>::CompletedTask(); }
};

class ClosingProfileScreen final : public IProfileSettingsScreenPresenter {
 public:
  engine::Task<> Initialize(const UserProfile&) override;
  engine::Task<> Exit() override { return engine::Task<>::CompletedTask(); }
};

}  // namespace app::interim

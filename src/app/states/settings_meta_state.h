/*
 * Declares the settings state, which reads its values from a data source and sends changes to a
 * settings service.
 */
#pragma once

#include <vector>

#include "app/api/app_settings_data.h"
#include "app/api/app_triggers.h"
#include "app/api/i_app_settings_service.h"
#include "app/api/i_settings_meta_screen_presenter.h"
#include "flow/api/app_state.h"
#include "foundation/data_source.h"

namespace app {

// The lobby's settings overlay: every switch is saved and applied at once.
class SettingsMetaState final : public flow::AppState {
 public:
  SettingsMetaState(Calmorren::Game::ForwardTrigger& forwardTrigger,
                    ISettingsMetaScreenPresenter& settingsMetaScreenPresenter,
                    Calmorren::Data::IDataSource<AppSettingsData>& appSettingsDataSource,
                    IAppSettingsService& appSettingsService)
      : forwardTrigger_(forwardTrigger),
        settingsMetaScreenPresenter_(settingsMetaScreenPresenter),
        appSettingsDataSource_(appSettingsDataSource),
        appSettingsService_(appSettingsService) {}

  engine::Task<> Enter() override;
  engine::Task<> Exit() override;

  // Receives the whole set of settings, not just the switch that changed.
  void OnAppSettingsChanged(const AppSettingsData& data) { appSettingsService_.ApplyAppSettings(data); }
  // Closes the screen first and fires the trigger after it, so it is a task that the click handler
  // starts without waiting.
  engine::Task<> OnCloseClicked();

 private:
  Calmorren::Game::ForwardTrigger& forwardTrigger_;
  ISettingsMetaScreenPresenter& settingsMetaScreenPresenter_;
  // Only read, once per Enter; changes go through the service below.
  Calmorren::Data::IDataSource<AppSettingsData>& appSettingsDataSource_;
  IAppSettingsService& appSettingsService_;
  std::vector<engine::Subscription> subscriptions_;
};

}  // namespace app

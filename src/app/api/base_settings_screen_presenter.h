/*
 * Links a settings view to the sound, haptics and debug services and passes its events on to
 * whoever listens to the presenter. A derived class supplies the view in screenInstance_ and then
 * calls InitializeScreen, which subscribes to the view and fills it. Clicks and changes give
 * feedback first and are then raised as the presenter's own events. CleanupScreenAsync ends the
 * subscriptions and closes the view.
 */
#pragma once

#include <type_traits>

#include "app/api/app_settings_data.h"
#include "app/api/data_constants.h"
#include "app/api/game_camera.h"
#include "app/api/i_settings_screen.h"
#include "backend/api/i_app_info_provider.h"
#include "device/api/i_haptic_service.h"
#include "devtools/api/i_debug_service.h"
#include "engine/async/task.h"
#include "engine/runtime/event.h"
#include "engine/runtime/object_ref.h"
#include "meta/api/audio_service.h"
#include "ui/sembrolith/awaitable_extensions.h"
#include "ui/sembrolith/screen.h"

namespace app {

// What the lobby's and the level's settings presenters share: the record
// the switches edit, click feedback, and wiring the view's close, change
// and developer-menu events.
template <class TScreen>
class BaseSettingsScreenPresenter {
  // A view type without the settings interface is refused at compile time.
  static_assert(std::is_base_of_v<ISettingsScreen, TScreen>);

 public:
  virtual ~BaseSettingsScreenPresenter() = default;

  engine::Event<> CloseClicked;
  // With the presenter's record, as edited by the view.
  engine::Event<const AppSettingsData&> AppSettingsChanged;

  // The record the next Enter shows.
  void SetAppSettingsData(const AppSettingsData& data) { appSettingsData_ = data; }
  // The pointer is not owned by the caller and can be null, so check it before use.
  [[nodiscard]] TScreen* ScreenInstance() const { return screenInstance_.get(); }

 protected:
  BaseSettingsScreenPresenter(const GameCamera& camera, devtools::IDebugService& debugService,
                              meta::AudioService& audio, Calmorren::AppInfo::IAppInfoProvider& appInfoProvider,
                              device::IHapticService& haptics)
      : camera_(camera),
        debugService_(debugService),
        audio_(audio),
        appInfoProvider_(appInfoProvider),
        haptics_(haptics) {}

  // Sets the switches before the view's handlers are attached, so setting
  // them reports nothing.
  void InitializeScreen() {
    // The reference is taken without a null check, so screenInstance_ must be set before this
    // runs.
    TScreen& screen = *screenInstance_;
    screen.SetCamera(camera_.Camera());
    close_ = screen.CloseClicked.Subscribe([this] { OnCloseClicked(); });
    changed_ = screen.AppSettingsChanged.Subscribe([this](const AppSettingsData& data) { OnAppSettingsChanged(data); });
    debug_ = screen.DebugClicked.Subscribe([this] { OnDebugClicked(); });
    screen.SetAppSettingsData(appSettingsData_);
    // Both conditions are needed: an initialized debug service alone does not show the button
    // outside debug mode.
    screen.SetVisibleDebugButton(debugService_.IsInitialized() && appInfoProvider_.IsDebugMode());
    screen.Initialize();
  }

  engine::Task<> CleanupScreenAsync() {
    TScreen* screen = screenInstance_.get();
    // Without a view there is nothing to detach or close, so cleanup can be called even if no
    // screen was made.
    if (screen == nullptr) co_return;
    // The handlers go before the close is awaited, so a click while the view is closing no longer
    // reaches the presenter.
    close_.Reset();
    changed_.Reset();
    debug_.Reset();
    // The close call is compiled only for views derived from Screen. Another implementation of the
    // interface just loses its subscriptions here, and its owner has to remove it.
    if constexpr (std::is_base_of_v<CalMorren::Sembrolith::UI::Components::Screen, TScreen>)
      co_await CalMorren::Sembrolith::ScreenExtensions::CloseAsync(*screen, false);
  }

  void OnCloseClicked() {
    audio_.PlayBackButtonPressed();
    haptics_.TriggerGlimoType(device::GlimoHapticType::ButtonTap);
    CloseClicked.Raise();
  }
  void OnAppSettingsChanged(const AppSettingsData& data) {
    ButtonFeedback();
    AppSettingsChanged.Raise(data);
  }
  void OnDebugClicked() { debugService_.OpenDebugMenu(); }
  void ButtonFeedback() {
    audio_.PlayForwardButtonPressed();
    haptics_.TriggerGlimoType(device::GlimoHapticType::ButtonTap);
  }

  // Nothing in this class sets or clears the reference; that is left to the derived presenter.
  engine::ObjectRef<TScreen> screenInstance_;

 private:
  // The services are held by reference, so they must outlive the presenter.
  const GameCamera& camera_;
  devtools::IDebugService& debugService_;
  meta::AudioService& audio_;
  Calmorren::AppInfo::IAppInfoProvider& appInfoProvider_;
  device::IHapticService& haptics_;
  // The defaults are shown if InitializeScreen runs before a record has been set.
  AppSettingsData appSettingsData_ = DataConstants::DefaultAppSettingsData();
  engine::Subscription close_;
  engine::Subscription changed_;
  engine::Subscription debug_;
};

}  // namespace app

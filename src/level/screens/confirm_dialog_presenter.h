/*
 * Runs a confirm dialog from creation to destruction and turns its taps into feedback and events.
 * Enter gets the view from its handle and subscribes to it, each tap then plays its sound and
 * haptic before the presenter's own event goes out, and Exit unsubscribes and destroys the view.
 * The two concrete presenters only choose the screen handle and give the confirm event a name that
 * fits the choice.
 */
#pragma once

#include "app/api/game_camera.h"
#include "device/api/i_haptic_service.h"
#include "engine/async/task.h"
#include "level/screens/confirm_dialog_screen.h"
#include "level/screens/gameplay_screen_handles.h"
#include "meta/api/audio_service.h"

namespace level::screens {

// Shows one confirm dialog, gives its taps sound and haptic feedback and
// reports them; the dialog goes at once on Exit, without animation.
template <class View>
class ConfirmDialogPresenter {
 public:
  engine::Task<> Enter() {
    View* view = co_await handle_->GetInstanceAsync(flow::AssetScope::Singleton);
    screenInstance_ = view;
    // Camera and subscriptions are in place before the dialog opens, so its first tap is already
    // heard.
    view->SetCamera(camera_.Camera());
    // The handlers capture `this`, so the presenter must stay alive and in place while the
    // subscriptions are held.
    close_ = view->CloseClicked.Subscribe([this] { OnCloseClicked(); });
    confirm_ = view->Confirmed.Subscribe([this] { OnConfirmed(); });
    view->Open(false);
  }
  engine::Task<> Exit() {
    // The subscriptions go first, so that no tap can reach the presenter while the view is being
    // destroyed.
    close_.Reset();
    confirm_.Reset();
    handle_->DestroyInstance();
    return engine::Task<>::CompletedTask();
  }
  [[nodiscard]] View* ScreenInstance() const { return screenInstance_.get(); }

  engine::Event<> CloseClicked;

 protected:
  ConfirmDialogPresenter(const app::GameCamera& camera, ScreenHandle<View> handle, meta::AudioService& audio,
                         device::IHapticService& haptics)
      : camera_(camera), handle_(std::move(handle)), audio_(audio), haptics_(haptics) {}

  // Protected so that users subscribe through the derived class's named accessor.
  engine::Event<> Confirmed;

 private:
  void OnConfirmed() {
    // Feedback comes before the event, so it is already given if a handler closes the dialog.
    audio_.PlayForwardButtonPressed();
    haptics_.TriggerGlimoType(device::GlimoHapticType::ButtonTap);
    Confirmed.Raise();
  }
  void OnCloseClicked() {
    audio_.PlayBackButtonPressed();
    haptics_.TriggerGlimoType(device::GlimoHapticType::ButtonTap);
    CloseClicked.Raise();
  }

  const app::GameCamera& camera_;
  ScreenHandle<View> handle_;
  meta::AudioService& audio_;
  device::IHapticService& haptics_;
  // Read through get(), so ScreenInstance doesn't hand out a raw pointer stored here; Exit leaves
  // this field as it is.
  engine::ObjectRef<View> screenInstance_;
  engine::Subscription close_;
  engine::Subscription confirm_;
};

class SettingsConfirmExitGameplayScreenPresenter final
    : public ConfirmDialogPresenter<SettingsConfirmExitGameplayScreen> {
 public:
  SettingsConfirmExitGameplayScreenPresenter(const app::GameCamera& camera, const GameplayScreenHandles& handles,
                                             meta::AudioService& audio, device::IHapticService& haptics)
      : ConfirmDialogPresenter(camera, handles.SettingsConfirmExitGameplayScreen, audio, haptics) {}
  // Returns the base's event itself, so subscribers hear the same Raise that follows the feedback.
  engine::Event<>& ReturnToMenuClicked() { return Confirmed; }
};

class SettingsConfirmRestartGameplayScreenPresenter final
    : public ConfirmDialogPresenter<SettingsConfirmRestartGameplayScreen> {
 public:
  SettingsConfirmRestartGameplayScreenPresenter(const app::GameCamera& camera, const GameplayScreenHandles& handles,
                                                meta::AudioService& audio, device::IHapticService& haptics)
      : ConfirmDialogPresenter(camera, handles.SettingsConfirmRestartGameplayScreen, audio, haptics) {}
  engine::Event<>& RestartClicked() { return Confirmed; }
};

}  // namespace level::screens

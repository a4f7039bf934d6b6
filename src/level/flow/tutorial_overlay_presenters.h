/*
 * Keeps one overlay screen per presenter class on top of a shared asset source. The template owns
 * the common part: the reference to the stored screen, the open flag, the camera and the removal.
 * The three derived classes pick their handle out of the same bundle and add a Show with the
 * arguments their screen needs. A presenter holds the screen only by reference, while creating and
 * destroying instances goes through the handle.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/api/game_camera.h"
#include "engine/async/task.h"
#include "engine/runtime/object_ref.h"
#include "level/api/sorting_data.h"
#include "level/api/tutorial_finger_screen_presenter.h"
#include "level/flow/tutorial_screens.h"

namespace level::gameplay {

// Shows one tutorial overlay from the shared handle: all presenters of a
// handle work on its one screen, and hiding through one removes the screen
// another may be showing.
template <class Screen>
class TutorialOverlayPresenter {
 public:
  TutorialOverlayPresenter(std::shared_ptr<::flow::AssetSource<Screen>> handle,
                           std::shared_ptr<app::GameCamera> gameCamera)
      : handle_(std::move(handle)), gameCamera_(std::move(gameCamera)) {}

  // Immediate removal.
  void Hide() {
    // Without a stored screen just the flag is cleared, so Hide may be called repeatedly or before
    // anything was shown. The screen is closed before the handle destroys it, and the reference is
    // dropped last.
    if (Screen* screen = screen_.get()) {
      screen->Close(true);
      handle_->DestroyInstance(screen);
      screen_ = nullptr;
    }
    opened_ = false;
  }
  // Removal after the animated close.
  engine::Task<> HideAsync();
  // The flag belongs to this presenter and the screen to the handle, so hiding through another
  // presenter does not change the answer here.
  [[nodiscard]] bool IsOpenedNow() const { return opened_; }

 protected:
  // The stored screen, loaded first when there is none, with the camera.
  engine::Task<Screen*> Prepare();
  void Open(Screen& screen, const std::optional<SortingData>& sortingData);
  // Dereferences without a check: a presenter whose camera is used needs a non-null gameCamera.
  [[nodiscard]] app::GameCamera& GameCamera() const { return *gameCamera_; }

 private:
  std::shared_ptr<::flow::AssetSource<Screen>> handle_;
  std::shared_ptr<app::GameCamera> gameCamera_;
  engine::ObjectRef<Screen> screen_;
  bool opened_ = false;
};

class TutorialDimScreenPresenter final : public TutorialOverlayPresenter<TutorialDimScreen> {
 public:
  // The bundle must not be null. Only the one source is copied out of it, so presenters share a
  // screen when they are built from the same bundle or from copies of its pointers.
  explicit TutorialDimScreenPresenter(const std::shared_ptr<TutorialScreenHandles>& handles,
                                      std::shared_ptr<app::GameCamera> gameCamera)
      : TutorialOverlayPresenter(handles->DimScreenHandle, std::move(gameCamera)) {}
  engine::Task<> Show(std::optional<SortingData> sortingData);
  [[nodiscard]] bool IsOpened() const { return IsOpenedNow(); }
};

class TutorialFingerScreenPresenter final : public TutorialOverlayPresenter<TutorialFingerScreen>,
                                            public level::TutorialFingerScreenPresenter {
 public:
  explicit TutorialFingerScreenPresenter(const std::shared_ptr<TutorialScreenHandles>& handles,
                                         std::shared_ptr<app::GameCamera> gameCamera)
      : TutorialOverlayPresenter(handles->FingerScreenHandle, std::move(gameCamera)) {}
  // The position is in world space, whereas TutorialFingerScreen::SetScreenPosition takes pixels.
  engine::Task<> Show(engine::Vector3 worldPosition, std::optional<SortingData> sortingData) override;
  // Joins the interface's virtual Hide to the template's non-virtual one. The qualification
  // matters: a plain Hide() would call this override again without end.
  void Hide() override { TutorialOverlayPresenter::Hide(); }
  [[nodiscard]] bool IsOpened() const override { return IsOpenedNow(); }
};

class TutorialMessageScreenPresenter final : public TutorialOverlayPresenter<TutorialMessageScreen> {
 public:
  explicit TutorialMessageScreenPresenter(const std::shared_ptr<TutorialScreenHandles>& handles,
                                          std::shared_ptr<app::GameCamera> gameCamera)
      : TutorialOverlayPresenter(handles->MessageScreenHandle, std::move(gameCamera)) {}
  // TutorialMessageScreen ignores the position it is given, so the value does not move the panel.
  engine::Task<> Show(engine::Vector2 position, std::string messageText, std::optional<SortingData> sortingData);
  [[nodiscard]] bool IsOpened() const { return IsOpenedNow(); }
};

}  // namespace level::gameplay

/*
 * Drives the power-up bar through its slot: Enter loads the screen, gives it the camera and opens
 * it, and Exit disposes, closes and releases it.
 */
#include "level/screens/bottom_bar_gameplay_screen_presenter.h"

namespace level::screens {

BottomBarGameplayScreenPresenter::BottomBarGameplayScreenPresenter(const GameplayScreenHandles& handles,
                                                                   const app::GameCamera& camera)
    : slot_(handles.BottomBarScreenHandle), camera_(camera) {}

engine::Task<> BottomBarGameplayScreenPresenter::Enter() {
  level::screens::BottomBarGameplayScreen* screen = co_await slot_.Load();
  // Without a screen there is nothing to set up or open.
  if (screen == nullptr) co_return;
  // The camera is set before opening starts, so the bar never opens without it.
  screen->SetCamera(camera_.Camera());
  slot_.StartOpening(*screen);
}

engine::Task<> BottomBarGameplayScreenPresenter::Exit() {
  level::screens::BottomBarGameplayScreen* screen = slot_.LiveElseReleaseLoading();
  // Null means that no screen is live, so there is nothing to close.
  if (screen == nullptr) co_return;
  screen->Dispose();
  co_await slot_.CloseAndRelease();
}

engine::Task<level::BottomBarGameplayScreen*> BottomBarGameplayScreenPresenter::WaitForInstance() {
  co_return co_await slot_.WaitForInstance();
}

}  // namespace level::screens

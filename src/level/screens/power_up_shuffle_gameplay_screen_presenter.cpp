/*
 * Loads the shuffle overlay, gives it a camera, opens it and relays its taps until it has been
 * closed again.
 */
#include "level/screens/power_up_shuffle_gameplay_screen_presenter.h"

namespace level::screens {

PowerUpShuffleGameplayScreenPresenter::PowerUpShuffleGameplayScreenPresenter(const GameplayScreenHandles& handles,
                                                                             const app::GameCamera& camera)
    : slot_(handles.PowerUpShuffleScreen), camera_(camera) {}

engine::Task<> PowerUpShuffleGameplayScreenPresenter::Enter() {
  PowerUpShuffleGameplayScreen* screen = co_await slot_.Load();
  // No screen came out of the load, so no relay is made.
  if (screen == nullptr) co_return;
  screen->SetCamera(camera_.Camera());
  slot_.StartOpening(*screen);
  clicked_ = screen->Clicked.Subscribe([this] { Clicked.Raise(); });
}

engine::Task<> PowerUpShuffleGameplayScreenPresenter::Exit() {
  if (slot_.LiveElseReleaseLoading() == nullptr) co_return;
  co_await slot_.CloseAndRelease();
  // The relay lasts through the awaited close and is dropped after it.
  clicked_.Reset();
}

}  // namespace level::screens

/*
 * Shows and hides the tutorial's dim, finger and message screens. Each Show awaits Prepare for the
 * instance and its camera, puts in its own content if it has some and then calls Open, so the
 * screen appears already filled. HideAsync closes an opened screen and gives it back, after which
 * the next Show fetches one again.
 */
#include "level/flow/tutorial_overlay_presenters.h"

#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
#include "ui/sembrolith/awaitable_extensions.h"

namespace level::gameplay {

template <class Screen>
engine::Task<Screen*> TutorialOverlayPresenter<Screen>::Prepare() {
  // Fetched only when none is held, so showing again without hiding reuses the instance; the
  // camera is set anew each time.
  if (!screen_) screen_ = co_await handle_->GetInstanceAsync(::flow::AssetScope::Singleton);
  Screen* screen = screen_.get();
  screen->SetCamera(gameCamera_->Camera());
  co_return screen;
}

template <class Screen>
void TutorialOverlayPresenter<Screen>::Open(Screen& screen, const std::optional<SortingData>& sortingData) {
  // Without sorting data the screen keeps the values it has, including those of an earlier Show on
  // the same instance.
  if (sortingData) {
    screen.SetPlaneDistance(sortingData->PlaneDistance);
    screen.SetSortingOrder(sortingData->SortingOrder);
    screen.SetSortingLayerName(sortingData->SortingLayerName);
  }
  screen.Open(false);
  opened_ = true;
}

template <class Screen>
engine::Task<> TutorialOverlayPresenter<Screen>::HideAsync() {
  if (!screen_) {
    opened_ = false;
    co_return;
  }
  // A screen that was prepared but not opened is kept. Clearing the flag before the wait makes a
  // second hide during the closing return here instead of closing and destroying twice.
  if (!opened_) co_return;
  opened_ = false;
  co_await CalMorren::Sembrolith::ScreenExtensions::CloseAsync(*screen_, false);
  handle_->DestroyInstance(screen_.get());
  screen_ = nullptr;
}

// The template bodies live in this file, so other files can link only against the screens
// instantiated here.
template class TutorialOverlayPresenter<TutorialDimScreen>;
template class TutorialOverlayPresenter<TutorialFingerScreen>;
template class TutorialOverlayPresenter<TutorialMessageScreen>;

engine::Task<> TutorialDimScreenPresenter::Show(std::optional<SortingData> sortingData) {
  TutorialDimScreen* screen = co_await Prepare();
  Open(*screen, sortingData);
}

engine::Task<> TutorialFingerScreenPresenter::Show(engine::Vector3 worldPosition,
                                                   std::optional<SortingData> sortingData) {
  TutorialFingerScreen* screen = co_await Prepare();
  // Projected once per call, so the finger does not follow a later move of the camera or the
  // target.
  const engine::Vector2 point = engine::RectTransformUtility::WorldToScreenPoint(GameCamera().Camera(), worldPosition);
  screen->SetScreenPosition(point.x, point.y);
  Open(*screen, sortingData);
}

engine::Task<> TutorialMessageScreenPresenter::Show(engine::Vector2 position, std::string messageText,
                                                    std::optional<SortingData> sortingData) {
  TutorialMessageScreen* screen = co_await Prepare();
  screen->SetAnchoredPosition(position);
  screen->SetMessage(messageText);
  Open(*screen, sortingData);
}

}  // namespace level::gameplay

/*
 * Takes the main screen and its backdrop through load, setup, opening, closing and release, with a
 * slot holding each screen. Enter waits for the load, then sets the camera before the opening
 * starts; the main screen also gets its safe area offset and click relays. Exit closes a screen
 * only if it is live.
 */
#include "level/screens/main_gameplay_screen_presenter.h"

#include "engine/runtime/game_object.h"
#include "engine/ui/layout_rebuilder.h"

namespace level::screens {

MainGameplayScreenPresenter::MainGameplayScreenPresenter(const GameplayScreenHandles& handles,
                                                         const app::GameCamera& camera,
                                                         const app::UiSafeAreaService& safeArea)
    : slot_(handles.MainScreenHandle), camera_(camera), safeArea_(safeArea) {}

engine::Task<> MainGameplayScreenPresenter::Enter() {
  level::screens::MainGameplayScreen* screen = co_await slot_.Load();
  // The load can end without a screen, and then there is nothing to set up or open.
  if (screen == nullptr) co_return;
  screen->SetCamera(camera_.Camera());
  screen->SetSafeAreaOffset(safeArea_.GetOffset());
  // Inside the lambda, ClickWin is the presenter's own event, so listeners never need the screen
  // instance.
  win_ = screen->ClickWin.Subscribe([this] { ClickWin.Raise(); });
  lose_ = screen->ClickLose.Subscribe([this] { ClickLose.Raise(); });
  slot_.StartOpening(*screen);
}

engine::Task<> MainGameplayScreenPresenter::Exit() {
  if (slot_.LiveElseReleaseLoading() == nullptr) co_return;
  // The relays go before the close is awaited, so a tap during closing can't raise a win or a
  // loss.
  win_.Reset();
  lose_.Reset();
  co_await slot_.CloseAndRelease();
}

engine::Task<> MainGameplayScreenPresenter::WaitForInstance() { co_await slot_.WaitForInstance(); }

// Call this only while the screen is live, since the slot's pointer is dereferenced at once.
void MainGameplayScreenPresenter::UpdateLayout(bool hasOrders) {
  level::screens::MainGameplayScreen& screen = *slot_.Live();
  engine::GameObject* orders = screen.LevelOrdersView();
  if (orders == nullptr) return;
  orders->SetActive(hasOrders);
  // The parent is the column both rows share. Rebuilding it now gives the level area its new size
  // by the time this returns, instead of at a later layout pass.
  if (auto* parent = dynamic_cast<engine::RectTransform*>(orders->transform().parent()))
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*parent);
}

BackgroundGameplayScreenPresenter::BackgroundGameplayScreenPresenter(const GameplayScreenHandles& handles,
                                                                     const app::GameCamera& camera)
    : slot_(handles.BackgroundScreenHandle), camera_(camera) {}

engine::Task<> BackgroundGameplayScreenPresenter::Enter() {
  BackgroundGameplayScreen* screen = co_await slot_.Load();
  if (screen == nullptr) co_return;
  screen->SetCamera(camera_.Camera());
  slot_.StartOpening(*screen);
}

engine::Task<> BackgroundGameplayScreenPresenter::Exit() {
  if (slot_.LiveElseReleaseLoading() != nullptr) co_await slot_.CloseAndRelease();
}

}  // namespace level::screens

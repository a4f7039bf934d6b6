/*
 * Runs the chest show as a chain of awaited steps: get the screen instance, hand it camera, audio
 * and haptics, play the opening, wait for the collect tap, then play the closing. Screen and
 * widget may be destroyed during any wait, so both are held as ObjectRef and read again
 * afterwards. Exit takes the screen down separately; StartChestAnimation does not call it.
 */
#include "meta/chest/level_chest_screen_presenter.h"

#include "engine/async/awaitables.h"
#include "ui/sembrolith/awaitable_extensions.h"

namespace meta {

engine::Task<> LevelChestScreenPresenter::StartChestAnimation(std::vector<GlimoRewardItem> rewardItems,
                                                              ChestShowTargets lobby) {
  LevelChestScreen* screen = co_await screenHandle_->GetInstanceAsync(flow::AssetScope::Singleton);
  screenInstance_ = screen;
  screen->SetCamera(gameCamera_.Camera());
  screen->SetAudioService(&audioService_);
  screen->SetHapticService(&hapticService_);
  screen->Open(false);
  const engine::ObjectRef<widgets::LevelChestWidget> chestWidget(lobby.levelChestWidget);
  co_await screen->StartOpeningSequence(rewardItems, chestWidget.get());
  co_await WaitForCollectButtonClicked();
  // Gone meanwhile: the lobby is closing.
  LevelChestScreen* still = screenInstance_.get();
  if (still == nullptr) co_return;
  co_await still->StartClosingSequence(lobby.coins, lobby.lives, chestWidget.get());
}

engine::Task<> LevelChestScreenPresenter::WaitForCollectButtonClicked() {
  LevelChestScreen* screen = screenInstance_.get();
  if (screen == nullptr) co_return;
  bool clicked = false;
  // Subscribed only now, so taps during the opening sequence do not count. The handler writes to a
  // local of this coroutine, so the subscription must not outlive it.
  const engine::Subscription once = screen->CollectButtonClicked.Subscribe([&clicked] { clicked = true; });
  // A screen destroyed before the tap ends the wait.
  const engine::ObjectRef<LevelChestScreen> alive(screen);
  co_await engine::WaitUntil([&clicked, &alive] { return clicked || !alive; });
}

engine::Task<> LevelChestScreenPresenter::Exit() {
  if (LevelChestScreen* screen = screenInstance_.get())
    co_await CalMorren::Sembrolith::ScreenExtensions::CloseAsync(*screen, false);
  screenHandle_->DestroyInstance();
  screenInstance_ = nullptr;
}

}  // namespace meta

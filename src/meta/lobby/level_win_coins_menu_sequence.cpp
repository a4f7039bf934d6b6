/*
 * Opens the lobby's counter at the balance from before the last win, then flies the won coins in
 * and zeroes the record.
 */
#include "meta/lobby/level_win_coins_menu_sequence.h"

#include "engine/async/awaitables.h"
#include "meta/lobby/menu_screen_presenter.h"

namespace meta {

void LevelWinCoinsMenuSequence::Setup(MenuScreenPresenter& menu) {
  menu_ = &menu;
  // With a balance of 120 and 20 just won the counter opens at 100; with nothing won, at 120.
  menu.SetCoins(HasCoinsIncreased() ? GetCoinsBeforeWin() : coins_.CurrentCoins());
}

engine::Task<> LevelWinCoinsMenuSequence::Play() {
  if (menu_ == nullptr || !HasCoinsIncreased()) co_return;
  co_await engine::WaitUntil([this] { return transition_.IsTransitionFinished(); });
  // The lobby left meanwhile: the coins are shown on the next visit.
  if (menu_->Screen() == nullptr) co_return;
  const int won = lastSeen_.Load().coinsFromLastWin;
  menu_->SetCoins(GetCoinsBeforeWin());
  co_await menu_->AnimateFlyingCoins(won);
  lastSeen_.SetCoinsFromLastWin(0);
}

}  // namespace meta

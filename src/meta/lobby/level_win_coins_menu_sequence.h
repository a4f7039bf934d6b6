/*
 * Plays the last win's coins into the lobby's counter. Setup keeps the menu and picks the
 * counter's starting value, and Play runs the flight; both work from the same stored record, and
 * Setup has to come first.
 */
#pragma once

#include "app/api/i_transition_screen_service.h"
#include "app/api/menu_sequences_config.h"
#include "meta/api/i_user_coins_service.h"
#include "meta/lobby/last_seen_progress_store.h"
#include "meta/lobby/menu_sequence.h"

namespace meta {

// The coins the last won level earned fly into the lobby's counter, once:
// the record is cleared after they have landed.
class LevelWinCoinsMenuSequence final : public IMenuSequence {
 public:
  LevelWinCoinsMenuSequence(LastSeenProgressStore lastSeen, const app::MenuSequencesConfig& config,
                            IUserCoinsService& coins, app::ITransitionScreenService& transition)
      : lastSeen_(std::move(lastSeen)), priorities_(config.priorities), coins_(coins), transition_(transition) {}

  [[nodiscard]] int Priority() const override { return priorities_.levelWinCoins; }
  void Setup(MenuScreenPresenter& menu) override;
  engine::Task<> Play() override;
  // The coins are in the balance already, so starting a level before they have flown loses none of
  // them.
  [[nodiscard]] bool CanBeSkip() const override { return true; }

 private:
  [[nodiscard]] bool HasCoinsIncreased() const { return lastSeen_.Load().coinsFromLastWin > 0; }
  [[nodiscard]] int GetCoinsBeforeWin() const { return coins_.CurrentCoins() - lastSeen_.Load().coinsFromLastWin; }

  LastSeenProgressStore lastSeen_;
  app::MenuSequencePriorities priorities_;
  IUserCoinsService& coins_;
  app::ITransitionScreenService& transition_;
  // Null until Setup; Play returns at once while it is.
  MenuScreenPresenter* menu_ = nullptr;
};

}  // namespace meta

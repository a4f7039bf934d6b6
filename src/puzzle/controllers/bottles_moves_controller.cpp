/*
 * Runs the two-tap pour as a small state machine whose only state is the remembered bottle. A
 * first tap stores the bottle if it can be popped, and the next tap always empties that state,
 * whatever its outcome. The bottle model carries out the pour, and only a successful one is
 * counted as a move.
 */
#include "puzzle/controllers/bottles_moves_controller.h"

#include "engine/runtime/log.h"
#include "puzzle/model/bottle_model.h"

namespace puzzle {

BottlesMovesController::BottlesMovesController(std::shared_ptr<analytics::IGameplayStatsTracker> gameplayStatsTracker)
    : gameplayStatsTracker_(std::move(gameplayStatsTracker)) {}

void BottlesMovesController::TrySelect(BottleModel& tapped) {
  if (tapped.BlockerForPop()) engine::Log::Info("Pop: " + tapped.BlockerForPop().ToString());
  if (tapped.BlockerForPush()) engine::Log::Info("Push: " + tapped.BlockerForPush().ToString());

  if (currentBottle_ == nullptr) {
    if (tapped.IsAvailableForPop()) {
      engine::Log::Info("Select bottle");
      currentBottle_ = &tapped;
      tapped.Select();
    }
    return;
  }

  BottleModel& current = *currentBottle_;
  // Cleared before the branches, so none of the returns below can leave a stale selection behind.
  currentBottle_ = nullptr;
  if (&current == &tapped) {
    engine::Log::Info("Same bottles");
    if (tapped.IsAvailableForPop()) tapped.Deselect();
    return;
  }
  if (current.IsAvailableForPop() && tapped.IsAvailableForPush()) {
    engine::Log::Info("Try move");
    std::int32_t moved = 0;
    std::int32_t colorId = 0;
    if (current.TryMoveColorsTo(tapped, moved, colorId)) {
      engine::Log::Info("Valid move");
      gameplayStatsTracker_->IncreaseNumberOfMoves();
    } else {
      engine::Log::Info("Invalid move");
      current.Deselect();
    }
    return;
  }
  // Reached when the source can no longer be popped or the tapped bottle takes no push; only a
  // source that can still be popped is deselected.
  if (current.IsAvailableForPop()) {
    engine::Log::Info("Is bottle can pop");
    current.Deselect();
  }
}

void BottlesMovesController::ClearSelection(bool callDeselect) {
  if (currentBottle_ == nullptr) return;
  if (callDeselect) currentBottle_->Deselect();
  currentBottle_ = nullptr;
}

}  // namespace puzzle

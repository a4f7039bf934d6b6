/*
 * Spends one on each frozen model whose colour matches a bottle just completed; the base class
 * does the blocking and release.
 */
#include "puzzle/mechanics/bottle_frozen_controller.h"

namespace puzzle {

BottleFrozenController::BottleFrozenController(std::shared_ptr<BottleFrozenModelDictionary> bottleFrozenModelDictionary,
                                               std::shared_ptr<BottleModelDictionary> bottleModelDictionary)
    : CountdownLockController(std::move(bottleFrozenModelDictionary), std::move(bottleModelDictionary),
                              "BottleFrozenModel") {}

void BottleFrozenController::OnFullColorCompleted(BottleModel& bottle) {
  if (bottle.IsEmpty()) return;
  // A completed bottle holds one colour only.
  const std::int32_t colorId = bottle.Colors().front().ColorId;
  // With frozen models of colours 2, 2 and 5, completing colour 2 spends one on the first two.
  for (const auto& frozen : Snapshot())
    if (frozen->ColorId() == colorId) frozen->Spend(1);
}

}  // namespace puzzle

#pragma once

#include "puzzle/mechanics/countdown_lock_controller.h"

namespace puzzle {

// A frozen bottle opens once enough bottles of its colour are completed;
// every frozen bottle of that colour counts each of them.
class BottleFrozenController final : public CountdownLockController<BottleFrozenModelDictionary, BottleFrozenModel> {
 public:
  BottleFrozenController(std::shared_ptr<BottleFrozenModelDictionary> bottleFrozenModelDictionary,
                         std::shared_ptr<BottleModelDictionary> bottleModelDictionary);

  void OnFullColorCompleted(BottleModel& bottle) override;
};

}  // namespace puzzle

#pragma once

#include <memory>

#include "device/api/i_haptic_service.h"
#include "puzzle/mechanics/countdown_lock_controller.h"

namespace puzzle {

// A packet opens once enough bottles of any colour are completed; every
// packet counts each of them, and the completions of one bottle share one
// haptic.
class BottlePacketController final : public CountdownLockController<BottlePacketModelDictionary, BottlePacketModel> {
 public:
  BottlePacketController(std::shared_ptr<BottlePacketModelDictionary> bottlePacketModelDictionary,
                         std::shared_ptr<BottleModelDictionary> bottleModelDictionary,
                         std::shared_ptr<device::IHapticService> hapticService);

  void OnFullColorCompleted(BottleModel& bottle) override;

 private:
  std::shared_ptr<device::IHapticService> hapticService_;
};

}  // namespace puzzle

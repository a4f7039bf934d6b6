/*
 * Spends one on each packet when a bottle of any colour is completed, and triggers a single haptic
 * if at least one packet reports true.
 */
#include "puzzle/mechanics/bottle_packet_controller.h"

namespace puzzle {

BottlePacketController::BottlePacketController(std::shared_ptr<BottlePacketModelDictionary> bottlePacketModelDictionary,
                                               std::shared_ptr<BottleModelDictionary> bottleModelDictionary,
                                               std::shared_ptr<device::IHapticService> hapticService)
    : CountdownLockController(std::move(bottlePacketModelDictionary), std::move(bottleModelDictionary),
                              "BottlePacketModel"),
      hapticService_(std::move(hapticService)) {}

void BottlePacketController::OnFullColorCompleted(BottleModel&) {
  const auto packets = Snapshot();
  if (packets.empty()) return;
  bool anyCompleted = false;
  // The |= evaluates its right side each time, so packets after the first true result are still
  // counted; a short-circuiting || would skip them.
  for (const auto& packet : packets) anyCompleted |= packet->UnlockBySpend(1);
  if (anyCompleted) hapticService_->TriggerGlimoType(device::GlimoHapticType::MechanicClean);
}

}  // namespace puzzle

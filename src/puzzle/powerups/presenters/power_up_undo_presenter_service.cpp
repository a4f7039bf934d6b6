/*
 * Redraws bottles after an undo. UndoPerformed is raised once the command has run, so the
 * presenters asked here already find the restored colours in the models.
 */
#include "puzzle/powerups/presenters/power_up_undo_presenter_service.h"

#include "puzzle/presenter/bottle_presenter.h"

namespace puzzle {

PowerUpUndoPresenterService::PowerUpUndoPresenterService(
    std::shared_ptr<PowerUpUndoService> powerUpUndoService,
    std::shared_ptr<BottlePresenterDictionary> bottlePresenterDictionary)
    : powerUpUndoService_(std::move(powerUpUndoService)),
      bottlePresenterDictionary_(std::move(bottlePresenterDictionary)) {}

void PowerUpUndoPresenterService::Start() {
  subscription_ = engine::Subscription(
      powerUpUndoService_->UndoPerformed,
      std::function<void(IUndoCommand&)>([this](IUndoCommand& command) { OnUndoPerformed(command); }));
}

void PowerUpUndoPresenterService::Dispose() { subscription_.Reset(); }

void PowerUpUndoPresenterService::OnUndoPerformed(IUndoCommand& command) {
  // A bottle that has no presenter is skipped, and the rest are still redrawn.
  for (const auto index : command.GetAffectedBottles())
    if (const auto presenter = bottlePresenterDictionary_->TryGetValue(index)) presenter->Shuffle();
}

}  // namespace puzzle

#include "puzzle/powerups/power_up_undo_controller.h"

namespace puzzle {

PowerUpUndoController::PowerUpUndoController(std::shared_ptr<PowerUpModelDictionary> powerUpModelDictionary,
                                             std::shared_ptr<PowerUpUndoService> powerUpUndoService)
    : powerUpUndoService_(std::move(powerUpUndoService)),
      powerUpModel_(powerUpModelDictionary->Require(meta::PowerUpType::Undo)) {}

void PowerUpUndoController::Start() {
  powerUpUndoService_->Start();
  using Handler = std::function<void(PowerUpModel&)>;
  // Undo needs no further choice. A use that cannot be paid is called off
  // rather than left armed, which would refuse every later tap.
  subscriptions_.emplace_back(powerUpModel_->Activated, Handler([](PowerUpModel& model) {
                                if (!model.TryPerform()) model.Discard();
                              }));
  subscriptions_.emplace_back(powerUpModel_->Performed,
                              Handler([this](PowerUpModel&) { powerUpUndoService_->Undo(); }));
}

void PowerUpUndoController::Tick() {
  if (powerUpUndoService_->CanUndo())
    powerUpModel_->Blocker().UnblockBy(undoStackIsEmpty_);
  else
    powerUpModel_->Blocker().BlockBy(undoStackIsEmpty_);
}

void PowerUpUndoController::Dispose() {
  subscriptions_.clear();
  powerUpUndoService_->Stop();
}

}  // namespace puzzle

#pragma once

#include <memory>
#include <vector>

#include "engine/di/entry_points.h"
#include "puzzle/powerups/power_up_model_dictionary.h"
#include "puzzle/powerups/power_up_undo_service.h"

namespace puzzle {

// Ties the undo stack to the undo power-up: a use takes back the newest
// move at once, and the power-up is blocked while there is nothing to undo
// (followed once per frame).
class PowerUpUndoController final : public engine::di::IStartable,
                                    public engine::di::ITickable,
                                    public engine::IDisposable {
 public:
  static constexpr const char* UNDO_STACK_IS_EMPTY = "UNDO_STACK_IS_EMPTY";

  PowerUpUndoController(std::shared_ptr<PowerUpModelDictionary> powerUpModelDictionary,
                        std::shared_ptr<PowerUpUndoService> powerUpUndoService);

  void Start() override;
  void Tick() override;
  void Dispose() override;

 private:
  std::shared_ptr<PowerUpUndoService> powerUpUndoService_;
  std::shared_ptr<PowerUpModel> powerUpModel_;
  std::vector<engine::Subscription> subscriptions_;
  // Made once: the text is too long to be copied each frame for free.
  const BlockerToken undoStackIsEmpty_{UNDO_STACK_IS_EMPTY};
};

}  // namespace puzzle

/*
 * Connects the undo service to the bottle views through one subscription, held from Start to
 * Dispose. It changes no model, only what is drawn.
 */
#pragma once

#include <memory>

#include "engine/di/entry_points.h"
#include "engine/runtime/event.h"
#include "puzzle/powerups/power_up_undo_service.h"
#include "puzzle/presenter/bottle_presenter_dictionary.h"

namespace puzzle {

// Blends the liquid of every bottle an undo changed to its new layers.
class PowerUpUndoPresenterService final : public engine::di::IStartable, public engine::IDisposable {
 public:
  PowerUpUndoPresenterService(std::shared_ptr<PowerUpUndoService> powerUpUndoService,
                              std::shared_ptr<BottlePresenterDictionary> bottlePresenterDictionary);

  void Start() override;
  void Dispose() override;

 private:
  void OnUndoPerformed(IUndoCommand& command);

  std::shared_ptr<PowerUpUndoService> powerUpUndoService_;
  std::shared_ptr<BottlePresenterDictionary> bottlePresenterDictionary_;
  // Declared last and so destroyed first, while the service whose event it listens to is still
  // held.
  engine::Subscription subscription_;
};

}  // namespace puzzle

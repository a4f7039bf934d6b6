/*
 * Registers the undo service as a singleton, so the controller that runs an undo and the presenter
 * service that redraws after it share one stack and one UndoPerformed event.
 */
#include "puzzle/powerups/presenters/power_up_undo_installer.h"

#include "puzzle/powerups/power_up_undo_controller.h"
#include "puzzle/powerups/presenters/power_up_undo_presenter_service.h"

namespace puzzle {

void PowerUpUndoInstaller::Install(engine::di::ContainerBuilder& builder) {
  builder.Register<PowerUpUndoService, BottleModelDictionary, PowerUpShuffleModelDictionary>(
      engine::di::Lifetime::Singleton);
  builder.RegisterEntryPoint<PowerUpUndoController, PowerUpModelDictionary, PowerUpUndoService>();
  builder.RegisterEntryPoint<PowerUpUndoPresenterService, PowerUpUndoService, BottlePresenterDictionary>();
}

}  // namespace puzzle

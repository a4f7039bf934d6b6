/*
 * Registers the shuffle power-up's parts. The two dictionaries are singletons, so the models and
 * presenters put in them are the same ones for every part that asks.
 */
#include "puzzle/powerups/presenters/power_up_shuffle_installer.h"

#include "puzzle/controllers/bottles_moves_controller.h"
#include "puzzle/powerups/power_up_shuffle_controller.h"
#include "puzzle/powerups/presenters/power_up_shuffle_presenter.h"
#include "puzzle/powerups/presenters/power_up_shuffle_presenter_service.h"

namespace puzzle {

void PowerUpShuffleInstaller::Install(engine::di::ContainerBuilder& builder) {
  using engine::di::Lifetime;
  builder.Register<PowerUpShuffleModelDictionary>(Lifetime::Singleton);
  builder.RegisterEntryPoint<PowerUpShuffleController, Board, PowerUpShuffleModelDictionary, BottlesMovesController,
                             meta::AudioService, PowerUpModelDictionary>();
  builder.Register<PowerUpShufflePresenterDictionary>(Lifetime::Singleton);
  // Transient, so each Resolve in CreatePresenter gives a new object. With a singleton, every
  // bottle would share one presenter and each Initialize would overwrite the bottle before it.
  builder.Register<PowerUpShufflePresenter, TasksGroupService>(Lifetime::Transient);
  builder.RegisterEntryPoint<PowerUpShufflePresenterService, engine::di::IObjectResolver, PowerUpShuffleModelDictionary,
                             PowerUpShufflePresenterDictionary, BottlePresenterDictionary, BottleModelDictionary,
                             level::PowerUpShuffleGameplayScreenPresenter, PowerUpModelDictionary>();
}

}  // namespace puzzle

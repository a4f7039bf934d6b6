/*
 * Puts a level's power-ups into its container. The configuration is loaded and the models are made
 * from it at once, then come the parts that work on those models, and last the undo and shuffle
 * installers.
 */
#include "puzzle/powerups/presenters/power_ups_presentation_installer.h"

#include "puzzle/powerups/power_up_extra_bottles_controller.h"
#include "puzzle/powerups/power_up_inventory_controller.h"
#include "puzzle/powerups/power_up_models_factory.h"
#include "puzzle/powerups/power_up_presenter.h"
#include "puzzle/powerups/power_up_presenter_service.h"
#include "puzzle/powerups/presenters/power_up_shuffle_installer.h"
#include "puzzle/powerups/presenters/power_up_undo_installer.h"

namespace puzzle {

PowerUpsPresentationInstaller::PowerUpsPresentationInstaller(
    std::shared_ptr<Calmorren::Data::IDataSource<app::PowerUpsConfig>> powerUpsConfig)
    : powerUpsConfig_(std::move(powerUpsConfig)) {}

void PowerUpsPresentationInstaller::InstallPowerUps(engine::di::ContainerBuilder& builder) {
  using engine::di::Lifetime;
  // A failed load gives the default record: no entries, every power-up
  // blocked.
  const auto config = powerUpsConfig_->Load().Result.value_or(app::PowerUpsConfig{});
  // Registered as a finished instance, so the controllers and presenters below all share these
  // models, and a later change to the configuration does not reach them.
  builder.RegisterInstance(CreatePowerUpModels(config));
  builder.RegisterEntryPoint<PowerUpInventoryController, PowerUpModelDictionary, Calmorren::Inventory::IInventory,
                             meta::IUserCoinsService, analytics::IAnalyticsService>();
  builder.RegisterEntryPoint<PowerUpExtraBottlesController, engine::di::IObjectResolver, BottleSlotModelDictionary,
                             BottleModelDictionary, PowerUpModelDictionary, meta::AudioService>();
  // Transient, so each resolve makes a separate presenter and power-ups do not share one
  // presenter's state.
  builder.Register<PowerUpPresenter, level::ILevelProgression, meta::IUserCoinsService, app::GlimoShopTrigger,
                   analytics::IAnalyticsService, meta::AudioService>(Lifetime::Transient);
  builder.Register<PowerUpPresenterDictionary>(Lifetime::Singleton);
  builder
      .RegisterEntryPoint<PowerUpPresenterService, engine::di::IObjectResolver, level::BottomBarGameplayScreenPresenter,
                          PowerUpModelDictionary, PowerUpPresenterDictionary>();
  // The undo service depends on PowerUpShuffleModelDictionary, which only the shuffle installer
  // below registers. Registering does not build the service, so this order works, but undo cannot
  // be installed without shuffle.
  PowerUpUndoInstaller::Install(builder);
  PowerUpShuffleInstaller::Install(builder);
}

}  // namespace puzzle

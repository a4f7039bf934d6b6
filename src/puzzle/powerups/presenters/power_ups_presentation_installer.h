#pragma once

#include <memory>

#include "app/api/power_ups_config.h"
#include "foundation/data_source.h"
#include "puzzle/assembly/gameplay_pelmirand_installer.h"

namespace puzzle {

// The power-ups of a level, at their place after the mechanics: the models
// from the power-up configuration, the inventory and extra-flask
// controllers, the button presenters and their service, then undo and
// shuffle. Needs from the scopes above: the inventory "main_inventory"
// (IInventory), the coin service, analytics, audio, the shop trigger, the
// bottom bar and the shuffle overlay.
class PowerUpsPresentationInstaller final : public IGameplayPresentationInstaller {
 public:
  explicit PowerUpsPresentationInstaller(
      std::shared_ptr<Calmorren::Data::IDataSource<app::PowerUpsConfig>> powerUpsConfig);

  void InstallPresentation(engine::di::ContainerBuilder&) override {}
  void InstallPowerUps(engine::di::ContainerBuilder& builder) override;

 private:
  std::shared_ptr<Calmorren::Data::IDataSource<app::PowerUpsConfig>> powerUpsConfig_;
};

}  // namespace puzzle

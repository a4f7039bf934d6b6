/*
 * Supplies what the power-ups and the tutorial need from outside a level, so they can run in a
 * sandbox. It makes the screens and services, registers them under the interfaces the gameplay
 * code asks for and adds the two installers. An inventory, preferences or coin service given in
 * the options is used in place of the one made here. The returned object shares its screens,
 * inventory and preferences with the container, so the caller can reach the same ones the gameplay
 * uses.
 */
#include "puzzle/powerups/sandbox/power_up_sandbox_ui.h"

#include "app/api/glimo_shop_trigger.h"
#include "app/api/power_ups_config.h"
#include "app/api/scriptable_object_overridable_data_source.h"
#include "engine/render/camera.h"
#include "engine/runtime/log.h"
#include "foundation/inventory/inventory_builder.h"
#include "puzzle/powerups/presenters/power_ups_presentation_installer.h"
#include "puzzle/powerups/sandbox/sandbox_bottom_bar.h"
#include "puzzle/powerups/sandbox/sandbox_finger_overlay.h"
#include "puzzle/powerups/sandbox/sandbox_services.h"
#include "puzzle/powerups/sandbox/sandbox_shuffle_overlay.h"
#include "puzzle/powerups/sandbox/sandbox_tutorial_tap_overlay.h"
#include "puzzle/tutorial/tutorial_presentation_installer.h"

namespace puzzle {
std::shared_ptr<PowerUpSandboxUi> InstallPowerUpSandboxUi(engine::di::ContainerBuilder& gameplayBuilder,
                                                          engine::Camera& camera, PowerUpSandboxOptions options) {
  using namespace sandbox_services;
  auto ui = std::make_shared<PowerUpSandboxUi>();
  ui->inventory = options.inventory ? options.inventory : Calmorren::Inventory::Builder::Default().Build();
  ui->prefs = options.prefs ? options.prefs : std::make_shared<foundation::PlayerPrefsHost>(nullptr);
  // Gets only the camera's address and does not own it, so the caller must keep the camera alive
  // while the sandbox runs. Both tutorial overlays and the container share this one object.
  auto gameCamera = std::make_shared<FixedGameCamera>(&camera);
  ui->bottomBar = std::make_shared<SandboxBottomBar>();
  ui->shuffleOverlay = std::make_shared<SandboxShuffleOverlay>();
  ui->fingerOverlay = std::make_shared<SandboxFingerOverlay>(gameCamera);
  ui->tapOverlay = std::make_shared<SandboxTutorialTapOverlay>(gameCamera);

  auto& b = gameplayBuilder;
  b.RegisterInstance(ui->inventory);
  // The fallback counts coins in ui->inventory, whether that came from the options or was built
  // above, so coins and power-ups draw on one inventory. A coin service from the options need not
  // use it.
  auto coins = options.coins ? options.coins : std::make_shared<InventoryCoinsService>(ui->inventory);
  b.RegisterInstance(std::move(coins)).As<meta::IUserCoinsService>();
  auto shop = std::make_shared<app::GlimoShopTrigger>();
  shop->Fired.Listen([] { engine::Log::Info("The shop would open here"); });
  b.RegisterInstance(shop);
  b.RegisterInstance(std::make_shared<LoggedAnalytics>()).As<analytics::IAnalyticsService>();
  b.RegisterInstance(ui->bottomBar).As<level::BottomBarGameplayScreenPresenter>();
  b.RegisterInstance(ui->shuffleOverlay).As<level::PowerUpShuffleGameplayScreenPresenter>();
  b.RegisterInstance(ui->fingerOverlay).As<level::TutorialFingerScreenPresenter>();
  b.RegisterInstance(ui->tapOverlay).As<level::TutorialTapScreenPresenter>();
  b.RegisterInstance(std::make_shared<PrefsTutorialService>(ui->prefs)).As<level::ITutorialService>();
  b.RegisterInstance(gameCamera).As<app::GameCamera>();
  // The second type is a dependency, not a service offered: LevelUserProgression is built from
  // level::ILevelProgression, which this function does not register, so it must come from the
  // caller's builder or a scope above.
  b.Register<LevelUserProgression, level::ILevelProgression>(engine::di::Lifetime::Singleton)
      .As<meta::IUserProgression>();
  b.RegisterInstance(ShippedFirstLevelTutorial());
  // Only registered here; the power-ups enter a container when InstallPowerUps is called. The
  // tutorial installer below has the same interface, so whoever runs them must resolve all
  // installers and not a single one.
  b.RegisterInstance(std::make_shared<PowerUpsPresentationInstaller>(
                         app::ScriptableObjectOverridableDataSource<app::PowerUpsConfig>::LoadAsset(
                             "Configs/PowerUpsConfigScriptableObject")))
      .As<IGameplayPresentationInstaller>();
  b.RegisterInstance(std::make_shared<TutorialPresentationInstaller>()).As<IGameplayPresentationInstaller>();
  return ui;
}

}  // namespace puzzle

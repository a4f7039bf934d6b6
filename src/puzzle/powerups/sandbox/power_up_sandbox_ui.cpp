#include "puzzle/powerups/sandbox/power_up_sandbox_ui.h"

#include "app/api/first_level_tutorial_config.h"
#include "app/api/glimo_shop_trigger.h"
#include "engine/render/camera.h"
#include "engine/runtime/log.h"
#include "foundation/inventory/inventory_builder.h"
#include "foundation/memory_data_sources.h"
#include "puzzle/powerups/presenters/power_ups_presentation_installer.h"
#include "puzzle/powerups/sandbox/sandbox_bottom_bar.h"
#include "puzzle/powerups/sandbox/sandbox_finger_overlay.h"
#include "puzzle/powerups/sandbox/sandbox_services.h"
#include "puzzle/powerups/sandbox/sandbox_shuffle_overlay.h"
#include "puzzle/powerups/sandbox/sandbox_tutorial_tap_overlay.h"
#include "puzzle/tutorial/tutorial_presentation_installer.h"

namespace puzzle {
namespace {

using meta::PowerUpType;

// The sandbox's power-up settings until the game's configuration arrives.
app::PowerUpsConfig SandboxPowerUps() {
  return {{{PowerUpType::Undo, false, 2, 50, 1},
           {PowerUpType::Shuffle, false, 2, 80, 1},
           {PowerUpType::ExtraFlasks, false, 2, 100, 1}}};
}

// Level 1: pick up the first bottle, pour it into the empty one.
std::shared_ptr<app::FirstLevelTutorialConfigScriptableObject> SandboxTutorial() {
  return std::make_shared<app::FirstLevelTutorialConfigScriptableObject>(std::vector<app::FirstLevelTutorialStepConfig>{
      {0, "Tap the bottle to pick it up", {0, -300}}, {2, "Tap here to pour", {0, -300}}});
}

}  // namespace

std::shared_ptr<PowerUpSandboxUi> InstallPowerUpSandboxUi(engine::di::ContainerBuilder& gameplayBuilder,
                                                          engine::Camera& camera, PowerUpSandboxOptions options) {
  using namespace sandbox_services;
  auto ui = std::make_shared<PowerUpSandboxUi>();
  ui->inventory = options.inventory ? options.inventory : Calmorren::Inventory::Builder::Default().Build();
  ui->prefs = options.prefs ? options.prefs : std::make_shared<foundation::PlayerPrefsHost>(nullptr);
  auto gameCamera = std::make_shared<FixedGameCamera>(&camera);
  ui->bottomBar = std::make_shared<SandboxBottomBar>();
  ui->shuffleOverlay = std::make_shared<SandboxShuffleOverlay>();
  ui->fingerOverlay = std::make_shared<SandboxFingerOverlay>(gameCamera);
  ui->tapOverlay = std::make_shared<SandboxTutorialTapOverlay>(gameCamera);

  auto& b = gameplayBuilder;
  b.RegisterInstance(ui->inventory);
  b.RegisterInstance(std::make_shared<InventoryCoinsService>(ui->inventory)).As<meta::IUserCoinsService>();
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
  b.Register<LevelUserProgression, level::ILevelProgression>(engine::di::Lifetime::Singleton)
      .As<meta::IUserProgression>();
  b.RegisterInstance(SandboxTutorial());
  b
      .RegisterInstance(std::make_shared<PowerUpsPresentationInstaller>(
          std::make_shared<Calmorren::Data::ScriptableObjectDataSource<app::PowerUpsConfig>>(SandboxPowerUps())))
      .As<IGameplayPresentationInstaller>();
  b.RegisterInstance(std::make_shared<TutorialPresentationInstaller>()).As<IGameplayPresentationInstaller>();
  return ui;
}

}  // namespace puzzle

/*
 * Builds the level scene's container as a child of the application's and disposes it when the
 * scene's object is destroyed. Awake finds or makes the application scope, registers the screen
 * prefabs and creates the child, with Configure filling its builder. Configure adds the level's
 * flow, tutorial, puzzle, play-on service and shop frame. The puzzle is registered as an
 * installer, which later fills the scope of each level. When no parent is found or the build
 * throws, the error is logged and the container stays null.
 */
#include "app/boot/gameplay_lifetime_scope.h"

#include <exception>

#include "app/boot/project_lifetime_scope.h"
#include "app/boot/shop_registration.h"
#include "app/states/lose_revivable_gameplay_screen.h"
#include "devtools/debug_level_switching_service.h"
#include "engine/runtime/log.h"
#include "engine/runtime/run_once.h"
#include "level/api/i_chapter_service.h"
#include "level/api/i_level_scope_installer.h"
#include "level/flow/gameplay_flow_installer.h"
#include "level/flow/notice_screen.h"
#include "level/flow/tutorial_overlay_installer.h"
#include "level/flow/tutorial_screens.h"
#include "level/play_on_service.h"
#include "level/screens/bottom_bar_gameplay_screen.h"
#include "level/screens/confirm_dialog_screen.h"
#include "level/screens/debug_gameplay_screen.h"
#include "level/screens/gameplay_screen_handles.h"
#include "level/screens/lose_gameplay_screen.h"
#include "level/screens/main_gameplay_screen.h"
#include "level/screens/power_up_shuffle_gameplay_screen.h"
#include "level/screens/settings_gameplay_screen.h"
#include "level/screens/top_bar_gameplay_screen.h"
#include "level/screens/win_gameplay_screen.h"
#include "meta/api/i_user_progression.h"
#include "puzzle/assembly/gameplay_pelmirand_installer.h"
#include "puzzle/assembly/gameplay_scope.h"
#include "puzzle/mechanics/presenters/mechanics_presentation_installer.h"
#include "puzzle/powerups/presenters/power_ups_presentation_installer.h"
#include "puzzle/presenter/bottle_presentation_installer.h"
#include "puzzle/presenter/gameplay_prefab_handles.h"
#include "puzzle/tutorial/tutorial_presentation_installer.h"
#include "puzzle/view/colors_plate_config.h"

namespace app {
namespace {

using engine::di::IObjectResolver;
using engine::di::Lifetime;

// Each level's scope gets the puzzle of the level being prepared.
class PuzzleLevelScopeInstaller final : public level::ILevelScopeInstaller {
 public:
  explicit PuzzleLevelScopeInstaller(std::shared_ptr<puzzle::GameplayPelmirandInstaller> puzzle)
      : puzzle_(std::move(puzzle)) {}
  // The builder is that of a single level's scope, so what the puzzle registers belongs to that
  // level and not to the scene.
  void Install(engine::di::ContainerBuilder& builder) override { puzzle_->Install(builder); }

 private:
  std::shared_ptr<puzzle::GameplayPelmirandInstaller> puzzle_;
};

// Four presentation installers share the interface IGameplayPresentationInstaller: bottles,
// mechanics, power-ups and tutorial. Registering another under it adds to them without a change to
// the rest.
void RegisterPuzzle(engine::di::ContainerBuilder& builder) {
  // One object serves both the container and the bottle installer, so both see the same prefab
  // handles.
  const auto views = std::make_shared<puzzle::GameplayPrefabHandles>(puzzle::GameplayPrefabHandles::Shipped());
  builder.RegisterInstance(views);
  builder.RegisterInstance(puzzle::ShippedColorsPlateSource());
  builder.RegisterInstance(std::make_shared<puzzle::BottlePresentationInstaller>(views))
      .As<puzzle::IGameplayPresentationInstaller>();
  builder.RegisterInstance(std::make_shared<puzzle::MechanicsPresentationInstaller>())
      .As<puzzle::IGameplayPresentationInstaller>();
  builder
      .RegisterFactory<puzzle::PowerUpsPresentationInstaller>(
          Lifetime::Singleton,
          [](IObjectResolver& r) {
            // This one comes from a factory because it needs a data source out of the container,
            // which does not exist yet while the builder is being filled. The other three are
            // plain instances.
            return std::make_shared<puzzle::PowerUpsPresentationInstaller>(
                r.Resolve<Calmorren::Data::IDataSource<PowerUpsConfig>>());
          })
      .As<puzzle::IGameplayPresentationInstaller>();
  builder.RegisterInstance(std::make_shared<puzzle::TutorialPresentationInstaller>())
      .As<puzzle::IGameplayPresentationInstaller>();
  puzzle::RegisterGameplayModes(builder);
  // Transient, so each resolve makes a new wrapper; the second type names what its constructor
  // takes.
  builder.Register<PuzzleLevelScopeInstaller, puzzle::GameplayPelmirandInstaller>(Lifetime::Transient)
      .As<level::ILevelScopeInstaller>();
}

void RegisterDebugLevelSwitching(engine::di::ContainerBuilder& builder) {
  // The same instance answers to its own type and to the interface, and it belongs to the level
  // scene's container.
  builder
      .Register<devtools::DebugLevelSwitchingService, engine::di::Ref<meta::IUserProgression>,
                engine::di::Ref<level::IChapterService>>(Lifetime::Singleton)
      .AsSelf()
      .As<devtools::IDebugLevelSwitchingService>();
}

}  // namespace

void GameplayLifetimeScope::RegisterScreenPrefabs() {
  // Awake comes here on every load of the level scene, while the prefabs outlast the scene;
  // without the guard they would be registered again each time.
  engine::RunOnce([] {
    level::screens::RegisterMainGameplayScreenPrefabs();
    level::screens::RegisterTopBarGameplayScreenPrefab();
    level::screens::RegisterBottomBarGameplayScreenPrefab();
    level::screens::RegisterDebugGameplayScreenPrefab();
    level::screens::RegisterWinGameplayScreenPrefab();
    level::screens::RegisterLoseGameplayScreenPrefab();
    RegisterLoseRevivableGameplayScreenPrefab();
    level::screens::RegisterSettingsGameplayScreenPrefab();
    level::screens::RegisterConfirmDialogPrefabs();
    level::screens::RegisterPowerUpShuffleGameplayScreenPrefab();
    level::gameplay::RegisterNoticeScreenPrefabs();
    level::gameplay::RegisterTutorialScreenPrefabs();
  });
}

// Static, so it works from the builder alone and can be passed to CreateChild as a plain function.
void GameplayLifetimeScope::Configure(engine::di::ContainerBuilder& builder) {
  RegisterDebugLevelSwitching(builder);
  // Load may come back empty. The handles are then left out and the rest is still registered, so a
  // class that needs them finds none in this scope.
  if (auto handles = level::screens::GameplayScreenHandles::Load())
    builder.RegisterInstance(std::make_shared<level::screens::GameplayScreenHandles>(std::move(*handles)));
  builder.RegisterInstance(puzzle::ShippedFirstLevelTutorial());
  level::gameplay::TutorialOverlayInstaller::Install(builder);
  level::gameplay::GameplayFlowInstaller::Install(builder);
  RegisterPuzzle(builder);
  builder.Register<level::PlayOnService, Calmorren::Data::IDataSource<GameEndFlow>>(Lifetime::Singleton)
      .As<level::IPlayOnService>();
  // The level's own frame of the shop overlay; the shop itself is the
  // application scope's.
  RegisterGameplayShop(builder);
}

// The function is called only when no scope is loaded, since calling it has lasting effects such
// as a new camera. It is tested first because calling an empty std::function throws.
ProjectLifetimeScope* GameplayLifetimeScope::FindParent() const {
  if (ProjectLifetimeScope* loaded = ProjectLifetimeScope::FindLoaded()) return loaded;
  return projectLifetimeScopePrefab_ ? projectLifetimeScopePrefab_() : nullptr;
}

void GameplayLifetimeScope::Awake() {
  ProjectLifetimeScope* application = FindParent();
  // A scope whose own container was not built counts as missing, as there is nothing to make a
  // child of.
  if (application == nullptr || !application->Container()) {
    engine::Log::Error("The level scene found no application scope");
    return;
  }
  // Comes before the container, since building that already pushes the level's layer, which may
  // ask for these screens.
  RegisterScreenPrefabs();
  try {
    // Configure and the build can both throw. The assignment is then skipped, so container_ stays
    // null and the exception does not leave Awake.
    container_ = application->Container()->CreateChild("GameplayLifetimeScope", Configure);
  } catch (const std::exception& error) {
    engine::Log::Exception(error);
  }
}

void GameplayLifetimeScope::OnDestroy() {
  // The pointer is null when Awake gave up. Disposing is explicit because Container() hands out
  // the shared pointer: if someone kept a copy, the reset alone would leave the scope running.
  if (container_) container_->Dispose();
  container_.reset();
}

}  // namespace app

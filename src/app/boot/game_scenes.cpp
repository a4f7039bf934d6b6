/*
 * Sets up the scenes of the game and the application scope they run under. StartGame registers
 * five scenes and loads the first, whose builder calls CreateApplicationScope and adds the
 * component that goes on to the intro. CreateApplicationScope makes the assets addressable and
 * creates the camera before the scope, because the scope takes the camera, its raycaster and the
 * screen handles as fields. The level scene gets a function that can make the same scope if none
 * is loaded.
 */
#include "app/boot/game_scenes.h"

#include <memory>

#include "ads/core/ad_blocker.h"
#include "app/boot/game_start_up.h"
#include "app/boot/gameplay_lifetime_scope.h"
#include "app/boot/project_lifetime_scope.h"
#include "app/fps_tracker.h"
#include "app/states/app_screen_prefabs.h"
#include "engine/assets/addressables.h"
#include "engine/render/camera.h"
#include "engine/runtime/game_object.h"
#include "engine/runtime/scene_manager.h"
#include "engine/ui/physics_2d_raycaster.h"
#include "level/level_asset_locator.h"
#include "puzzle/powerups/sandbox/sandbox_services.h"
#include "ui/helpers/filtered_raycasters.h"

namespace app {
namespace {

// An orthographic size is half the visible height, so 5.5 shows 11 world units from top to bottom.
constexpr float kCameraSize = 5.5f;

// Both references are to components of the one camera object, so they hold only as long as that
// object does.
struct GameCameraParts {
  engine::Camera& camera;
  // Takes the tutorial's tap filter.
  ui::helpers::FilteredPhysics2DRaycaster& raycaster;
};

// The one camera of the run, kept across scene loads: the board is seen
// and tapped through it, and every screen's canvas draws with it.
GameCameraParts MakeGameCamera() {
  engine::GameObject* object = engine::GameObject::Create("Main Camera");
  // The application scope is given a pointer to this camera, so the camera must not go away with
  // the scene that was loaded when it was made.
  engine::GameObject::DontDestroyOnLoad(object);
  object->transform().set_position({0, 0, -10});
  auto& camera = object->AddComponent<engine::Camera>();
  camera.set_orthographicSize(kCameraSize);
  camera.set_backgroundColor(engine::Color::FromHex("#0B1E3F"));
  return {camera, object->AddComponent<ui::helpers::FilteredPhysics2DRaycaster>()};
}

// The values are matched to the fields of AppStartScreenHandles by position, so a reordering there
// has to be repeated here. The last, empty pair of braces leaves the built-in chests at their
// defaults.
AppStartScreenHandles ScreenHandles() {
  return {std::make_shared<flow::AssetSource<IntroScreen>>(
              flow::AssetSource<IntroScreen>::FromKey(std::string(kIntroScreenPrefab))),
          std::make_shared<flow::AssetSource<TransitionScreen>>(
              flow::AssetSource<TransitionScreen>::FromKey(std::string(kTransitionScreenPrefab))),
          std::make_shared<flow::AssetSource<VersionUpdateScreen>>(
              flow::AssetSource<VersionUpdateScreen>::FromKey(std::string(kVersionUpdateScreenPrefab))),
          std::make_shared<flow::AssetSource<meta::MenuScreen>>(
              flow::AssetSource<meta::MenuScreen>::FromKey(std::string(meta::kMenuScreenPrefab))),
          std::make_shared<flow::AssetSource<meta::BottomBarMenuScreen>>(
              flow::AssetSource<meta::BottomBarMenuScreen>::FromKey(std::string(meta::kBottomBarMenuScreenPrefab))),
          std::make_shared<flow::AssetSource<meta::NotificationTipScreen>>(
              flow::AssetSource<meta::NotificationTipScreen>::FromKey(std::string(meta::kNotificationTipScreenPrefab))),
          {}};
}

// The start-up component sits on the scope's own object and is added after the scope, so the
// intro's load begins with the scope already in place.
void BuildStartUpScene(const LaunchSettings& settings) {
  CreateApplicationScope(settings).gameObject().AddComponent<GameStartUp>(kIntroScene);
}

}  // namespace

// Needs a current player loop. Each call makes another camera and another scope, so callers first
// have to know that no scope is loaded.
ProjectLifetimeScope& CreateApplicationScope(const LaunchSettings& settings) {
  RegisterAppScreenPrefabs();
  // The built-in levels, addressable under the label "Level".
  auto& addressables = engine::PlayerLoop::Current().Service<engine::Addressables>();
  // Level assets are looked up under the "Levels" folder of the addressables' root.
  addressables.AddResourceLocator(level::LevelAssetLocator(addressables.root(), "Levels"));
  // The reward icons and their collection.
  addressables.LoadCatalog(addressables.root() / "RewardIcons" / "catalog.json");
  const GameCameraParts camera = MakeGameCamera();
  CreateFrameRateGraph();
  ads::AdBlocker::Create();
  engine::GameObject* root = engine::GameObject::Create("ProjectLifetimeScope");
  // The camera is passed by address and the raycaster by reference, both wrapped in shared
  // handles. An empty server address is passed on unchanged.
  return root->AddComponent<ProjectLifetimeScope>(ProjectLifetimeScope::Fields{
      std::make_shared<puzzle::sandbox_services::FixedGameCamera>(&camera.camera),
      std::make_shared<ui::helpers::FilteredRaycasterHandle<engine::Physics2DRaycaster>>(camera.raycaster),
      ScreenHandles(), ConfigsHolderScriptableObject::LoadBuiltIn(), settings.serverUrl});
}

void StartGame(engine::PlayerLoop& loop, LaunchSettings settings) {
  auto& scenes = loop.Service<engine::SceneManager>();
  // The order of these calls is the build order: the level scene comes third and so has index 2,
  // the reset scene index 3. A scene put in between would shift those after it. The settings are
  // captured by value because a builder may run after StartGame has returned.
  scenes.AddScene(kStartUpScene, [settings](const engine::Scene&) { BuildStartUpScene(settings); });
  // The builder adds nothing, but the scene must be registered for GameStartUp to load it by name.
  scenes.AddScene(kIntroScene, [](const engine::Scene&) {});
  scenes.AddScene(kGamePlayScene, [settings](const engine::Scene&) {
    // The scope gets a function and not a ready application scope, so a second camera and scope
    // are not made when one is already loaded.
    engine::GameObject::Create("GameplayLifetimeScope")
        ->AddComponent<GameplayLifetimeScope>([settings] { return &CreateApplicationScope(settings); });
  });
  scenes.AddScene(kResetScene, [](const engine::Scene&) {});
  scenes.AddScene(kMetaScene, [](const engine::Scene&) {});
  scenes.LoadSceneAsync(kStartUpScene);
}

}  // namespace app

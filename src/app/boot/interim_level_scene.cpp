/*
 * Builds one puzzle session when the scene starts and pays out its win. The application's
 * container supplies the level number, the level's configuration and the camera. A level that
 * cannot be built ends like a won one, with a delayed trigger back to the lobby; without a
 * container there is no trigger to fire, so that case only logs.
 */
#include "app/boot/interim_level_scene.h"

#include <exception>

#include "app/api/app_triggers.h"
#include "app/api/game_camera.h"
#include "app/boot/project_lifetime_scope.h"
#include "device/api/i_haptic_service.h"
#include "engine/async/awaitables.h"
#include "engine/render/camera.h"
#include "engine/runtime/log.h"
#include "level/api/i_chapter_service.h"
#include "meta/api/audio_service.h"
#include "meta/api/i_user_coins_service.h"
#include "meta/api/i_user_progression.h"

namespace app::interim {
namespace {

// The level area: the middle of the camera's view, clear of the top and
// bottom bands left for screens.
sandbox::LevelArea AreaOf(const engine::Camera& camera) {
  // With an orthographic size of 5 and an aspect of 0.5 the view is 10 high and 5 wide. The first
  // area is then 4.5 by 6.2, centred 0.4 below the middle, and the second a 4.5 by 1 strip centred
  // 3.6 above it.
  const float height = 2 * camera.orthographicSize();
  const float width = height * camera.aspect();
  const engine::Vector3 centre = camera.transform().position();
  return {{centre.x, centre.y - 0.04f * height, 0},
          {width * 0.9f, height * 0.62f},
          {centre.x, centre.y + 0.36f * height, 0},
          {width * 0.9f, height * 0.1f}};
}

// The trigger is taken by value so that the coroutine keeps it alive through the delay.
engine::Task<> ReturnToLobby(std::shared_ptr<ReturnToMenuConfirmedTrigger> trigger) {
  co_await engine::Delay(InterimLevelScene::kReturnDelaySeconds);
  trigger->Fire();
}

}  // namespace

void InterimLevelScene::Start() {
  ProjectLifetimeScope* application = ProjectLifetimeScope::FindLoaded();
  if (application == nullptr || !application->Container()) {
    engine::Log::Error("The level scene found no application scope");
    return;
  }
  auto& r = *application->Container();
  const auto progression = r.Resolve<meta::IUserProgression>();
  const auto chapters = r.Resolve<level::IChapterService>();
  const int levelNumber = progression->CurrentLevelNumber();
  const int total = chapters->TotalLevelCount();
  // Past the last level the catalogue starts again: with 100 levels, number 100 plays 100 and 101
  // plays 1. An empty catalogue skips the modulo, which would divide by zero.
  const int catalogueLevel = total > 0 ? (levelNumber - 1) % total + 1 : levelNumber;
  auto config = chapters->GetLevelConfigForLevel(catalogueLevel);
  engine::Camera* camera = r.Resolve<GameCamera>()->Camera();
  if (!config || camera == nullptr) {
    engine::Log::Error("Level " + std::to_string(levelNumber) + " could not be built; back to the lobby");
    ReturnToLobby(r.Resolve<ReturnToMenuConfirmedTrigger>()).Forget();
    return;
  }
  try {
    session_ = std::make_unique<sandbox::LevelSession>(std::move(*config), levelNumber, r.Resolve<meta::AudioService>(),
                                                       r.Resolve<device::IHapticService>(), AreaOf(*camera));
  } catch (const std::exception& error) {
    engine::Log::Exception(error);
    ReturnToLobby(r.Resolve<ReturnToMenuConfirmedTrigger>()).Forget();
    return;
  }
  // The handler captures no `this`, only shared services and the number the level started with, so
  // the reward does not depend on the increment after it.
  won_ = session_->Won().Subscribe([progression, coins = r.Resolve<meta::IUserCoinsService>(),
                                    trigger = r.Resolve<ReturnToMenuConfirmedTrigger>(), levelNumber] {
    coins->AddCoins(coins->GetCoinsForLevelWin(levelNumber));
    progression->IncrementLevelProgress(true);
    ReturnToLobby(trigger).Forget();
  });
}

}  // namespace app::interim

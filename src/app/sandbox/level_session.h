#pragma once

#include <memory>
#include <optional>

#include "device/api/i_haptic_service.h"
#include "engine/di/lifetime_scope.h"
#include "engine/runtime/event.h"
#include "engine/runtime/math.h"
#include "level/api/level_config.h"
#include "meta/api/audio_service.h"
#include "puzzle/model/model_dictionaries.h"

namespace app {
class WinTrigger;
}
namespace engine {
class Camera;
}
namespace level {
class LevelProgression;
}
namespace puzzle {
struct PowerUpSandboxUi;
class BottlePresenterDictionary;
class BottlesLevelRoot;
class TasksGroupService;
}  // namespace puzzle

namespace sandbox {

class WorldScreenPresenter;

// Where the board is fitted, and where colour orders wait, in world units;
// an orders area of no size means a screen without one.
struct LevelArea {
  engine::Vector3 centre;
  engine::Vector2 size;
  engine::Vector3 ordersCentre{};
  engine::Vector2 ordersSize{};
};

// One level of the puzzle with its views, composed the way the game will
// compose it (a gameplay scope, then the level scope from the level
// installer), with the sandbox's stand-ins for level play. Built in the
// current loop; the board and everything else it made go with it.
class LevelSession {
 public:
  // Throws what the level installer throws for a record it refuses; then
  // nothing is left behind. With `powerUpCamera`, the level also gets the
  // power-ups, dead-end tips and tutorial with their sandbox screens, used
  // through that camera's pointer raycasts.
  LevelSession(Game::Configs::LevelConfig level, int levelNumber, std::shared_ptr<meta::AudioService> audio,
               std::shared_ptr<device::IHapticService> haptics, LevelArea area,
               engine::Camera* powerUpCamera = nullptr);
  ~LevelSession();
  LevelSession(const LevelSession&) = delete;
  LevelSession& operator=(const LevelSession&) = delete;

  [[nodiscard]] int LevelNumber() const { return levelNumber_; }
  [[nodiscard]] puzzle::BottleModelDictionary& Bottles() const { return *bottles_; }
  [[nodiscard]] puzzle::BottlePresenterDictionary& Presenters() const { return *presenters_; }
  [[nodiscard]] puzzle::TasksGroupService& Tasks() const { return *tasks_; }
  [[nodiscard]] puzzle::BottlesLevelRoot& Board() const { return *board_; }
  [[nodiscard]] WorldScreenPresenter& Screen() const { return *screen_; }
  [[nodiscard]] engine::di::LifetimeScope& Scope() const { return *levelScope_; }

  // Times the win trigger fired, and the event itself.
  [[nodiscard]] int WinCount() const { return wins_; }
  [[nodiscard]] engine::Event<>& Won() const;

  // The world point in the middle of bottle `index`'s tap area; none when
  // the bottle has no view or its tap area is switched off.
  [[nodiscard]] std::optional<engine::Vector3> TapPoint(int index) const;

 private:
  int levelNumber_;
  std::shared_ptr<level::LevelProgression> progression_;
  std::shared_ptr<app::WinTrigger> winTrigger_;
  std::shared_ptr<WorldScreenPresenter> screen_;
  std::shared_ptr<puzzle::PowerUpSandboxUi> powerUpUi_;
  std::shared_ptr<engine::di::LifetimeScope> gameplayScope_;
  std::shared_ptr<engine::di::LifetimeScope> levelScope_;
  std::shared_ptr<puzzle::BottleModelDictionary> bottles_;
  std::shared_ptr<puzzle::BottlePresenterDictionary> presenters_;
  std::shared_ptr<puzzle::TasksGroupService> tasks_;
  std::shared_ptr<puzzle::BottlesLevelRoot> board_;
  int wins_ = 0;
  engine::Subscription winCounter_;
};

}  // namespace sandbox

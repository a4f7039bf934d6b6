#pragma once

#include <memory>

#include "app/sandbox/built_in_level_catalogue.h"
#include "app/sandbox/built_in_levels.h"
#include "app/sandbox/level_session.h"
#include "app/sandbox/sandbox_haptics.h"
#include "engine/runtime/object_ref.h"
#include "engine/runtime/player_loop.h"

namespace engine {
class Camera;
}

namespace sandbox {

// Until the game's start-up exists: the built-in levels in order, each
// played with the pointer; a won level is followed by the next one (after
// the last, the first again). Levels that need mechanics still to come are
// passed over.
class LevelSandbox {
 public:
  // Seconds of game time between a win and the next level.
  static constexpr double kNextLevelDelay = 1.0;

  // Builds the camera and loads `firstLevel` (1-based) in `loop`. With
  // `powerUps`, every level also has the power-ups, dead-end tips and the
  // first-level tutorial with their sandbox screens.
  LevelSandbox(engine::PlayerLoop& loop, const BuiltInLevels& levels, int firstLevel = 1, bool powerUps = false);
  ~LevelSandbox();
  LevelSandbox(const LevelSandbox&) = delete;
  LevelSandbox& operator=(const LevelSandbox&) = delete;

  // Null only when no level could be loaded.
  [[nodiscard]] LevelSession* Session() const { return session_.get(); }
  [[nodiscard]] engine::Camera& Camera() const { return *camera_; }
  [[nodiscard]] int LevelsWon() const { return levelsWon_; }
  // The level area of the screen, in world units.
  [[nodiscard]] LevelArea Area() const;

 private:
  void Load(int number);
  void Update();

  engine::PlayerLoop& loop_;
  bool powerUps_;
  BuiltInLevelCatalogue catalogue_;
  engine::ObjectRef<engine::Camera> camera_;
  std::shared_ptr<meta::AudioService> audio_;
  SandboxHaptics haptics_;
  std::unique_ptr<LevelSession> session_;
  int levelsWon_ = 0;
  double nextLevelAt_ = -1;
  engine::PlayerLoop::HandlerId update_;
};

}  // namespace sandbox

#pragma once

#include <memory>

#include "app/sandbox/level_session.h"
#include "engine/runtime/component.h"
#include "engine/runtime/event.h"

namespace app::interim {

// Waiting for the level flow: the level scene plays the player's next
// level with the puzzle alone; a win counts the level and its coins and
// returns to the lobby a moment later.
class InterimLevelScene final : public engine::ComponentBase<InterimLevelScene> {
 public:
  static constexpr double kReturnDelaySeconds = 1.0;

  InterimLevelScene() = default;
  InterimLevelScene(const InterimLevelScene&) : ComponentBase() {}

  // Null until the level is built, and when it could not be.
  [[nodiscard]] sandbox::LevelSession* Session() const { return session_.get(); }

 protected:
  void Start() override;
  void OnDestroy() override { session_.reset(); }

 private:
  std::unique_ptr<sandbox::LevelSession> session_;
  engine::Subscription won_;
};

}  // namespace app::interim

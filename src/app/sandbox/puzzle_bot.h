#pragma once

#include <utility>
#include <vector>

#include "engine/runtime/player_loop.h"

namespace engine {
class Camera;
}

namespace sandbox {

class LevelSession;

// Plays a level session the way a player does, by taps through the
// engine's pointer input (press on one frame, release on the next), on
// frames of fixed length.
class PuzzleBot {
 public:
  using Pour = std::pair<int, int>;  // source, destination

  PuzzleBot(engine::PlayerLoop& loop, const engine::Camera& camera, LevelSession& session, double frame = 1.0 / 60.0);

  // Taps the middle of bottle `index`'s tap area; false when it has none.
  bool Tap(int index);
  // Taps source, then destination, once both can take part (the source can
  // be poured from, the destination into, neither has animation steps
  // still queued, both can be tapped), waiting at
  // most `maxWaitFrames`; false when the wait ran out.
  bool TryPour(Pour pour, int maxWaitFrames);
  // Whether both bottles of the pour can take part now.
  [[nodiscard]] bool CanPour(Pour pour) const;
  // Every pour the rules allow now between bottles that can take part.
  [[nodiscard]] std::vector<Pour> ValidPours() const;
  // Steps until no animation queue runs, at most `maxFrames`; false when
  // one still runs.
  bool Settle(int maxFrames);
  void Step(int frames = 1);

  [[nodiscard]] long long frames() const { return frames_; }

 private:
  engine::PlayerLoop& loop_;
  const engine::Camera& camera_;
  LevelSession& session_;
  double frame_;
  long long frames_ = 0;
};

}  // namespace sandbox

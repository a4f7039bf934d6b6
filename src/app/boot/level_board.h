#pragma once

#include <memory>
#include <optional>
#include <utility>

#include "engine/di/lifetime_scope.h"
#include "engine/runtime/math.h"
#include "puzzle/model/model_dictionaries.h"

namespace puzzle {
class BottlePresenterDictionary;
class BottlesMovesController;
class TasksGroupService;
}  // namespace puzzle

namespace app {

// What a player sees of a running level's board, read from its level
// scope: where each bottle can be tapped and whether it can take part in a
// pour now.
class LevelBoard {
 public:
  using Pour = std::pair<int, int>;  // source, destination

  explicit LevelBoard(engine::di::LifetimeScope& levelScope);

  // The world point in the middle of bottle `index`'s tap area; none when
  // the bottle has no view or its tap area is off.
  [[nodiscard]] std::optional<engine::Vector3> TapPoint(int index) const;
  // Both bottles can take part: the source can be poured from, the
  // destination into, neither has presentation steps queued, both can be
  // tapped.
  [[nodiscard]] bool CanPour(Pour pour) const;
  // The bottle is picked up, waiting for its destination.
  [[nodiscard]] bool IsSelected(int index) const;
  [[nodiscard]] bool IsAnyTaskRunning() const;

 private:
  [[nodiscard]] bool IsSettled(int index) const;

  std::shared_ptr<puzzle::BottleModelDictionary> bottles_;
  std::shared_ptr<puzzle::BottlePresenterDictionary> presenters_;
  std::shared_ptr<puzzle::TasksGroupService> tasks_;
  std::shared_ptr<puzzle::BottlesMovesController> moves_;
};

}  // namespace app

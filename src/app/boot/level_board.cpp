#include "app/boot/level_board.h"

#include "puzzle/controllers/bottles_moves_controller.h"
#include "puzzle/controllers/task_sequence.h"
#include "puzzle/controllers/tasks_group_service.h"
#include "puzzle/presenter/bottle_presenter.h"
#include "puzzle/presenter/bottle_presenter_dictionary.h"
#include "puzzle/presenter/bottle_tap_point.h"

namespace app {

LevelBoard::LevelBoard(engine::di::LifetimeScope& levelScope)
    : bottles_(levelScope.Resolve<puzzle::BottleModelDictionary>()),
      presenters_(levelScope.Resolve<puzzle::BottlePresenterDictionary>()),
      tasks_(levelScope.Resolve<puzzle::TasksGroupService>()),
      moves_(levelScope.Resolve<puzzle::BottlesMovesController>()) {}

std::optional<engine::Vector3> LevelBoard::TapPoint(int index) const {
  return puzzle::BottleTapPoint(*presenters_, index);
}

// A bottle with steps still queued is not settled even when nothing blocks
// it now: a hidden layer's reveal waits a moment after the pour before it
// blocks the bottle, and a tap in that gap would be refused.
bool LevelBoard::IsSettled(int index) const {
  const auto presenter = presenters_->TryGetValue(index);
  return !presenter || !presenter->AnimationSequence() || !presenter->AnimationSequence()->IsRunning;
}

bool LevelBoard::CanPour(Pour pour) const {
  const auto source = bottles_->TryGetValue(pour.first);
  const auto destination = bottles_->TryGetValue(pour.second);
  return source && destination && pour.first != pour.second && source->IsAvailableForPop() &&
         destination->IsAvailableForPush() && IsSettled(pour.first) && IsSettled(pour.second) && TapPoint(pour.first) &&
         TapPoint(pour.second);
}

bool LevelBoard::IsSelected(int index) const {
  const auto bottle = bottles_->TryGetValue(index);
  return bottle && moves_->CurrentBottle() == bottle.get();
}

bool LevelBoard::IsAnyTaskRunning() const { return tasks_->IsAnyRunning(); }

}  // namespace app

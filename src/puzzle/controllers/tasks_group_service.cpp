/*
 * Answers whether any queue in any group is running, and builds the wait on that same check.
 */
#include "puzzle/controllers/tasks_group_service.h"

namespace puzzle {

bool TasksGroupService::IsAnyRunning() const {
  for (const auto& [type, group] : groups_)
    if (group->IsAnyRunning()) return true;
  return false;
}

engine::Task<> TasksGroupService::WaitForCompleteAllTasks(engine::CancellationToken cancellation) {
  return engine::WaitUntil([this] { return !IsAnyRunning(); }, std::move(cancellation));
}

}  // namespace puzzle

#pragma once

#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

#include "puzzle/controllers/tasks_group.h"

namespace puzzle {

// The level's animation queues, by group type and key.
class TasksGroupService {
 public:
  template <class TGroup>
  TGroup& GetOrCreateGroup() {
    const std::type_index key(typeid(TGroup));
    for (auto& [type, group] : groups_)
      if (type == key) return static_cast<TGroup&>(*group);
    groups_.emplace_back(key, std::make_unique<TGroup>());
    return static_cast<TGroup&>(*groups_.back().second);
  }
  template <class TGroup, class TIdentifier>
  std::shared_ptr<TaskSequence> GetOrCreateSequence(const TIdentifier& identifier, bool autoRun) {
    return GetOrCreateGroup<TGroup>().GetOrCreate(identifier, autoRun);
  }
  template <class TGroup, class TIdentifier>
  void ReleaseSequence(const TIdentifier& identifier) {
    GetOrCreateGroup<TGroup>().ReleaseSequence(identifier);
  }

  [[nodiscard]] bool IsAnyRunning() const;
  // Completes at the first check (at once, then once per frame) that finds
  // no queue of any group running.
  engine::Task<> WaitForCompleteAllTasks(engine::CancellationToken cancellation);

 private:
  std::vector<std::pair<std::type_index, std::unique_ptr<TasksGroup>>> groups_;
};

}  // namespace puzzle

#pragma once

#include <map>
#include <memory>

#include "engine/async/awaitables.h"
#include "puzzle/controllers/task_sequence.h"

namespace puzzle {

// A family of animation queues; the win controllers ask whether any runs.
class TasksGroup {
 public:
  virtual ~TasksGroup() = default;
  [[nodiscard]] virtual bool IsAnyRunning() const = 0;
  // Completes at the first check (at once, then once per frame) that finds
  // no queue of the group running.
  virtual engine::Task<> WaitForCompleteAllTasks(engine::CancellationToken cancellation) {
    return engine::WaitUntil([this] { return !IsAnyRunning(); }, std::move(cancellation));
  }
};

// Queues by identifier (bottle index, order slot index).
template <class TIdentifier>
class KeyedTasksGroup : public TasksGroup {
 public:
  // The identifier's queue, or a new one with the given auto-run flag.
  std::shared_ptr<TaskSequence> GetOrCreate(const TIdentifier& identifier, bool autoRun) {
    auto [it, inserted] = queues_.try_emplace(identifier);
    if (inserted) it->second = std::make_shared<TaskSequence>(autoRun);
    return it->second;
  }
  // Removes and disposes the identifier's queue, if any.
  void ReleaseSequence(const TIdentifier& identifier) {
    auto it = queues_.find(identifier);
    if (it == queues_.end()) return;
    auto queue = std::move(it->second);
    queues_.erase(it);
    queue->Dispose();
  }
  [[nodiscard]] bool IsAnyRunning() const override {
    for (const auto& [identifier, queue] : queues_)
      if (queue->IsRunning) return true;
    return false;
  }

 private:
  std::map<TIdentifier, std::shared_ptr<TaskSequence>> queues_;
};

// Distinct types so the service keeps them apart.
class BottleTasksGroup final : public KeyedTasksGroup<int> {};
class OrderTasksGroup final : public KeyedTasksGroup<int> {};

}  // namespace puzzle

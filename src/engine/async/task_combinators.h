#pragma once

#include <cstddef>
#include <exception>
#include <stdexcept>
#include <vector>

#include "engine/async/completion_source.h"
#include "engine/async/task.h"

namespace engine {

namespace detail {

// Collects how a group of awaited tasks ended: a fault wins over a
// cancellation, the earliest task in the list over later ones.
class GroupOutcome {
 public:
  void Record(std::exception_ptr error, bool canceled) {
    auto& slot = canceled ? canceled_ : faulted_;
    if (!slot) slot = std::move(error);
  }
  void RethrowIfFailed() const {
    if (faulted_) std::rethrow_exception(faulted_);
    if (canceled_) std::rethrow_exception(canceled_);
  }

 private:
  std::exception_ptr faulted_;
  std::exception_ptr canceled_;
};

}  // namespace detail

// Completes when every task has completed (at once for an empty list). Faults
// with the first faulted task's exception in list order, else is canceled if
// any task was canceled.
Task<> WhenAll(std::vector<Task<>> tasks);

// The results in list order, under the same rules as WhenAll.
template <class T>
Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks) {
  detail::GroupOutcome outcome;
  std::vector<T> results;
  results.reserve(tasks.size());
  for (const auto& task : tasks) {
    try {
      results.push_back(co_await task);
    } catch (...) {
      outcome.Record(std::current_exception(), task.IsCanceled());
    }
  }
  outcome.RethrowIfFailed();
  co_return results;
}

// The index of the first task to complete (successfully or not); the lowest
// index when several already have. The others keep running; their faults are
// not observed by this call. Faults with std::invalid_argument for an empty
// list.
template <class T>
Task<std::size_t> WhenAny(std::vector<Task<T>> tasks) {
  TaskCompletionSource<std::size_t> first;
  if (tasks.empty()) {
    first.TrySetException(std::make_exception_ptr(std::invalid_argument("WhenAny needs at least one task")));
    return first.GetTask();
  }
  for (std::size_t i = 0; i < tasks.size() && !first.IsCompleted(); ++i) {
    const auto& state = detail::TaskAccess::State(tasks[i]);
    if (!state) throw std::logic_error("WhenAny: empty Task");
    state->AddContinuation(detail::Continuation([first, i] { first.TrySetResult(i); }));
  }
  return first.GetTask();
}

inline Task<std::size_t> WhenAny(std::vector<Task<>> tasks) { return WhenAny<void>(std::move(tasks)); }

// Completes when `task` does, however it ends; its fault or cancellation is
// taken and dropped here. Lets tasks of different result types race.
template <class T>
Task<> Settled(Task<T> task) {
  try {
    co_await task;
  } catch (...) {
  }
}

}  // namespace engine

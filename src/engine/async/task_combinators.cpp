/*
 * Awaits the tasks one after another, catching each failure so that the later ones are still
 * waited for.
 */
#include "engine/async/task_combinators.h"

namespace engine {

Task<> WhenAll(std::vector<Task<>> tasks) {
  detail::GroupOutcome outcome;
  for (const auto& task : tasks) {
    try {
      co_await task;
    } catch (...) {
      outcome.Record(std::current_exception(), task.IsCanceled());
    }
  }
  outcome.RethrowIfFailed();
}

}  // namespace engine

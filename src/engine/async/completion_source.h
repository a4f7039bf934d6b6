#pragma once

#include <exception>
#include <memory>
#include <utility>

#include "engine/async/task.h"
#include "engine/runtime/cancellation.h"

namespace engine {

// The producer side of a Task completed by hand (copyable; copies share one
// task). Only the first TrySet* takes effect; later ones return false. The
// coroutines awaiting the task resume synchronously inside the TrySet* call
// that completes it. When the last copy is dropped with the task still
// pending, the task can never complete and its awaiting coroutines are
// destroyed unresumed.
template <class T = void>
class TaskCompletionSource {
 public:
  TaskCompletionSource() : source_(std::make_shared<Source>()) {}

  [[nodiscard]] Task<T> GetTask() const { return detail::TaskAccess::Make(source_->state); }

  template <class... Args>
  bool TrySetResult(Args&&... value) const {
    return Complete(source_->state->SetValue(std::forward<Args>(value)...));
  }
  bool TrySetException(std::exception_ptr error) const {
    return Complete(source_->state->SetException(std::move(error)));
  }
  bool TrySetCanceled() const { return Complete(source_->state->SetCanceled()); }

  [[nodiscard]] bool IsCompleted() const { return source_->state->IsCompleted(); }

 private:
  struct Source {
    std::shared_ptr<detail::TaskState<T>> state = std::make_shared<detail::TaskState<T>>();
    Source() = default;
    Source(const Source&) = delete;
    Source& operator=(const Source&) = delete;
    ~Source() {
      if (!state->IsCompleted()) state->Abandon();
    }
  };

  bool Complete(bool recorded) const {
    if (!recorded) return false;
    // Keep the state alive while awaiters run: one of them may drop the
    // last copy of this source.
    const auto state = source_->state;
    state->Publish();
    return true;
  }

  std::shared_ptr<Source> source_;
};

}  // namespace engine

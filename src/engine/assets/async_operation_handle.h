#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include "engine/async/completion_source.h"
#include "engine/async/task.h"

namespace engine {

enum class AsyncOperationStatus { None, Succeeded, Failed };

// A load that finishes on a later frame, or at once when waited for. Copies
// share one operation.
template <class T>
class AsyncOperationHandle {
 public:
  AsyncOperationHandle() = default;
  // An operation that produces its result (or throws) when run.
  explicit AsyncOperationHandle(std::function<T()> work) : state_(std::make_shared<State>()) {
    state_->work = std::move(work);
  }

  // False for a default handle and once released.
  [[nodiscard]] bool IsValid() const { return state_ && !state_->released; }
  [[nodiscard]] bool IsDone() const { return state_ && state_->status != AsyncOperationStatus::None; }
  [[nodiscard]] AsyncOperationStatus Status() const { return state_ ? state_->status : AsyncOperationStatus::None; }
  [[nodiscard]] float PercentComplete() const { return IsDone() ? 1.0f : 0.0f; }
  // The result once succeeded; throws std::logic_error before that.
  [[nodiscard]] const T& Result() const {
    if (Status() != AsyncOperationStatus::Succeeded) throw std::logic_error("AsyncOperationHandle: no result");
    return *state_->result;
  }
  [[nodiscard]] std::exception_ptr OperationException() const { return state_ ? state_->error : nullptr; }

  // Finishes the operation now (blocking on the main thread) and returns
  // its result; throws the operation's error when it failed.
  const T& WaitForCompletion() {
    Run();
    if (state_->error) std::rethrow_exception(state_->error);
    return *state_->result;
  }

  // A task that completes with the operation (faults with its error).
  [[nodiscard]] Task<T> AsTask() const {
    if (!state_) return Task<T>::FromResult(T{});
    if (!state_->source) {
      state_->source.emplace();
      if (IsDone()) Publish(*state_);
    }
    return state_->source->GetTask();
  }

  // Called once the operation is done (at once when it already is).
  void OnCompleted(std::function<void(const AsyncOperationHandle&)> callback) const {
    if (!state_) return;
    if (IsDone())
      callback(*this);
    else
      state_->callbacks.push_back(std::move(callback));
  }

  // Runs the work when not done yet; the owner calls this on a later frame.
  void Run() {
    if (!IsValid()) throw std::logic_error("AsyncOperationHandle: invalid handle");
    if (IsDone()) return;
    try {
      state_->result.emplace(state_->work());
      state_->status = AsyncOperationStatus::Succeeded;
    } catch (...) {
      state_->error = std::current_exception();
      state_->status = AsyncOperationStatus::Failed;
    }
    state_->work = nullptr;
    if (state_->source) Publish(*state_);
    auto callbacks = std::move(state_->callbacks);
    for (auto& callback : callbacks) callback(*this);
  }

  // Drops the result (and so this operation's hold on it) for every copy.
  void Release() const {
    if (!state_) return;
    state_->released = true;
    state_->result.reset();
    if (state_->status == AsyncOperationStatus::Succeeded) state_->status = AsyncOperationStatus::None;
  }

  friend bool operator==(const AsyncOperationHandle& a, const AsyncOperationHandle& b) { return a.state_ == b.state_; }

 private:
  struct State {
    bool released = false;
    std::function<T()> work;
    AsyncOperationStatus status = AsyncOperationStatus::None;
    std::optional<T> result;
    std::exception_ptr error;
    // Made only when someone asks for a task, so a failure nobody awaits is
    // not reported as an unobserved fault.
    std::optional<TaskCompletionSource<T>> source;
    std::vector<std::function<void(const AsyncOperationHandle&)>> callbacks;
  };

  static void Publish(State& state) {
    if (state.error)
      state.source->TrySetException(state.error);
    else
      state.source->TrySetResult(*state.result);
  }

  std::shared_ptr<State> state_;
};

}  // namespace engine

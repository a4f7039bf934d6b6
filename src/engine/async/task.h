#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "engine/async/task_state.h"
#include "engine/runtime/cancellation.h"

namespace engine {

template <class T = void>
class Task;

namespace detail {
template <class T>
class TaskPromiseBase;
template <class T>
class TaskPromise;
struct TaskAccess;
}  // namespace detail

// An asynchronous operation with a result of type T, written as a C++20
// coroutine (co_await / co_return).
//
// - Eager: calling a coroutine runs it at once, inside the call, up to its
//   first real suspension; a coroutine whose awaits are all complete has
//   finished when the call returns.
// - A Task is a shared handle (copyable); it can be awaited any number of
//   times. Awaiting a complete task does not suspend.
// - When a task completes, the coroutines awaiting it resume synchronously,
//   inside the call that completed it (its co_return, a
//   TaskCompletionSource's TrySet*, or the frame loop's Tasks phase for the
//   awaitables), in the order they started awaiting.
// - An exception leaving the coroutine faults the task and is rethrown to
//   every awaiter and by Result(); an OperationCanceledException cancels it
//   instead.
// - A fault nobody observes (by awaiting, Result() or Forget()) goes to the
//   unobserved-exception handler when the last handle to it is dropped;
//   after Forget() it goes there as soon as the task faults. Cancellation is
//   never reported.
// - A coroutine suspended on something that can never complete (its
//   completion source or the frame loop is gone) is destroyed, never resumed.
// Main thread only.
template <class T>
class [[nodiscard]] Task {
 public:
  using promise_type = detail::TaskPromise<T>;

  // An empty handle; awaiting it or asking its result throws std::logic_error.
  Task() = default;

  [[nodiscard]] bool IsCompleted() const { return state_ && state_->IsCompleted(); }
  [[nodiscard]] bool IsCompletedSuccessfully() const { return Is(detail::TaskStatus::Succeeded); }
  [[nodiscard]] bool IsFaulted() const { return Is(detail::TaskStatus::Faulted); }
  [[nodiscard]] bool IsCanceled() const { return Is(detail::TaskStatus::Canceled); }

  // The result; rethrows the fault or OperationCanceledException. Throws
  // std::logic_error while the task is still running.
  T Result() const {
    if (!IsCompleted()) throw std::logic_error("Task::Result: the task has not completed");
    return state_->Get();
  }

  // Fire and forget: nobody will await this task, so a fault goes to the
  // unobserved-exception handler.
  void Forget() const {
    if (state_) state_->Forget();
  }

  template <class U>
  requires(!std::is_void_v<T> && std::is_convertible_v<U&&, T>) static Task FromResult(U&& value) {
    auto state = std::make_shared<detail::TaskState<T>>();
    state->SetValue(T(std::forward<U>(value)));
    return Task(std::move(state));
  }
  static Task CompletedTask() requires std::is_void_v<T> {
    auto state = std::make_shared<detail::TaskState<T>>();
    state->SetValue();
    return Task(std::move(state));
  }

  auto operator co_await() const noexcept;

 private:
  friend class detail::TaskPromiseBase<T>;
  friend struct detail::TaskAccess;
  explicit Task(std::shared_ptr<detail::TaskState<T>> state) : state_(std::move(state)) {}

  [[nodiscard]] bool Is(detail::TaskStatus status) const { return state_ && state_->status() == status; }

  std::shared_ptr<detail::TaskState<T>> state_;
};

// Replaces the handler of unobserved task faults (null restores the default,
// which logs the exception through Log::Exception); returns the previous one.
std::function<void(std::exception_ptr)> SetUnobservedExceptionHandler(std::function<void(std::exception_ptr)> handler);

namespace detail {

struct TaskAccess {
  template <class T>
  static const std::shared_ptr<TaskState<T>>& State(const Task<T>& task) {
    return task.state_;
  }
  template <class T>
  static Task<T> Make(std::shared_ptr<TaskState<T>> state) {
    return Task<T>(std::move(state));
  }
};

template <class T>
class TaskAwaiter {
 public:
  explicit TaskAwaiter(std::shared_ptr<TaskState<T>> state) : state_(std::move(state)) {}

  [[nodiscard]] bool await_ready() const noexcept { return !state_ || state_->IsCompleted(); }
  // Returns false (no suspension) if the task is already complete, so long
  // runs of complete awaits never nest frames on the stack.
  bool await_suspend(std::coroutine_handle<> awaiting) {
    if (state_->IsCompleted()) return false;
    state_->AddContinuation(Continuation(awaiting));
    return true;
  }
  T await_resume() const {
    if (!state_) throw std::logic_error("awaiting an empty Task");
    return state_->Get();
  }

 private:
  std::shared_ptr<TaskState<T>> state_;
};

// Records the outcome, destroys the finished frame, then resumes awaiters:
// the coroutine's locals are gone before anyone sees its result.
template <class T>
struct FinalAwaiter {
  [[nodiscard]] bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<TaskPromise<T>> frame) const noexcept {
    auto state = std::move(frame.promise().state_);
    frame.destroy();
    state->Publish();
  }
  void await_resume() const noexcept {}
};

template <class T>
class TaskPromiseBase {
 public:
  TaskPromiseBase() = default;
  TaskPromiseBase(const TaskPromiseBase&) = delete;
  TaskPromiseBase& operator=(const TaskPromiseBase&) = delete;
  // Destroyed before completing: the frame was dropped while suspended.
  ~TaskPromiseBase() {
    if (state_ && !state_->IsCompleted()) state_->Abandon();
  }

  Task<T> get_return_object() { return Task<T>(state_); }
  std::suspend_never initial_suspend() const noexcept { return {}; }
  FinalAwaiter<T> final_suspend() const noexcept { return {}; }
  void unhandled_exception() { state_->SetException(std::current_exception()); }

 protected:
  friend struct FinalAwaiter<T>;
  std::shared_ptr<TaskState<T>> state_ = std::make_shared<TaskState<T>>();
};

template <class T>
class TaskPromise final : public TaskPromiseBase<T> {
 public:
  template <class U = T>
  void return_value(U&& value) {
    this->state_->SetValue(T(std::forward<U>(value)));
  }
};

template <>
class TaskPromise<void> final : public TaskPromiseBase<void> {
 public:
  void return_void() { state_->SetValue(); }
};

}  // namespace detail

template <class T>
auto Task<T>::operator co_await() const noexcept {
  return detail::TaskAwaiter<T>(state_);
}

}  // namespace engine

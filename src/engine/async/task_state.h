#pragma once

// Internals shared by Task, its promise and TaskCompletionSource.

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace engine::detail {

enum class TaskStatus { Pending, Succeeded, Faulted, Canceled };

// What runs when a task completes: either a suspended coroutine frame, which
// this object owns until it resumes it (dropping it unrun destroys the frame),
// or a callback.
class Continuation {
 public:
  explicit Continuation(std::coroutine_handle<> frame) noexcept : frame_(frame) {}
  explicit Continuation(std::function<void()> callback) : callback_(std::move(callback)) {}
  Continuation(Continuation&& other) noexcept
      : frame_(std::exchange(other.frame_, {})), callback_(std::move(other.callback_)) {}
  Continuation& operator=(Continuation&& other) noexcept;
  Continuation(const Continuation&) = delete;
  Continuation& operator=(const Continuation&) = delete;
  ~Continuation();

  void Run();

 private:
  std::coroutine_handle<> frame_;
  std::function<void()> callback_;
};

// The outcome of one task and who waits for it. Recording an outcome and
// running the continuations are separate steps so a coroutine can record its
// result, destroy its frame, and only then resume its awaiters.
class TaskStateBase {
 public:
  TaskStateBase() = default;
  TaskStateBase(const TaskStateBase&) = delete;
  TaskStateBase& operator=(const TaskStateBase&) = delete;
  // A fault nobody looked at is reported as unobserved.
  ~TaskStateBase();

  [[nodiscard]] TaskStatus status() const { return status_; }
  [[nodiscard]] bool IsCompleted() const { return status_ != TaskStatus::Pending; }

  // Runs `continuation` now when the task is complete, else on completion.
  void AddContinuation(Continuation continuation);

  // Record an outcome; false (and nothing changes) if one is recorded already.
  // An OperationCanceledException makes the task canceled, not faulted.
  bool SetException(std::exception_ptr error);
  bool SetCanceled();

  // Runs the continuations waiting for the recorded outcome, in the order
  // they were added.
  void Publish();

  // Drops every waiting continuation unrun: the task can never complete, so
  // the frames waiting for it are destroyed.
  void Abandon();

  // Rethrows a fault or cancellation; either counts as observed.
  void RethrowIfFailed();

  // From now on a fault goes to the unobserved-exception handler.
  void Forget();

 protected:
  bool BeginSet(TaskStatus status);

 private:
  void ReportIfUnobserved();

  TaskStatus status_ = TaskStatus::Pending;
  std::exception_ptr error_;
  bool observed_ = false;
  bool forgotten_ = false;
  std::vector<Continuation> continuations_;
};

template <class T>
class TaskState final : public TaskStateBase {
 public:
  bool SetValue(T value) {
    if (!BeginSet(TaskStatus::Succeeded)) return false;
    value_.emplace(std::move(value));
    return true;
  }
  T Get() {
    RethrowIfFailed();
    return *value_;
  }

 private:
  std::optional<T> value_;
};

template <>
class TaskState<void> final : public TaskStateBase {
 public:
  bool SetValue() { return BeginSet(TaskStatus::Succeeded); }
  void Get() { RethrowIfFailed(); }
};

// Sends an exception to the unobserved-exception handler.
void ReportUnobserved(std::exception_ptr error) noexcept;

}  // namespace engine::detail

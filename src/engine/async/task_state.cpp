/*
 * Holds the outcome of a task and passes control to whatever waits for it. An outcome is recorded
 * once through BeginSet, and the stored continuations run later, when Publish is called; one added
 * after the recording runs at once. A fault counts as observed when RethrowIfFailed throws it.
 * Otherwise it goes to one handler shared by the whole program: from Publish or Forget for a
 * forgotten task, else from the destructor.
 */
#include "engine/async/task_state.h"

#include "engine/async/task.h"
#include "engine/runtime/cancellation.h"
#include "engine/runtime/log.h"

namespace engine {
namespace {

void LogUnobserved(std::exception_ptr error) { Log::Exception(std::move(error)); }

std::function<void(std::exception_ptr)>& UnobservedHandler() {
  static std::function<void(std::exception_ptr)> handler = LogUnobserved;
  return handler;
}

// The type behind an exception_ptr shows only when it is rethrown, so `error` must not be null.
bool IsCancellation(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const OperationCanceledException&) {
    return true;
  } catch (...) {
    return false;
  }
}

}  // namespace

std::function<void(std::exception_ptr)> SetUnobservedExceptionHandler(std::function<void(std::exception_ptr)> handler) {
  auto previous = std::move(UnobservedHandler());
  UnobservedHandler() = handler ? std::move(handler) : LogUnobserved;
  return previous;
}

namespace detail {

void ReportUnobserved(std::exception_ptr error) noexcept {
  try {
    // A copy: the handler may replace itself.
    const auto handler = UnobservedHandler();
    handler(error);
  } catch (...) {
    try {
      Log::Exception(std::current_exception());
    } catch (...) {  // Nothing is left to tell.
    }
  }
}

Continuation& Continuation::operator=(Continuation&& other) noexcept {
  if (this != &other) {
    if (frame_) frame_.destroy();
    frame_ = std::exchange(other.frame_, {});
    callback_ = std::move(other.callback_);
  }
  return *this;
}

Continuation::~Continuation() {
  if (frame_) frame_.destroy();
}

void Continuation::Run() {
  if (frame_) {
    // The handle is cleared before resuming: from here the coroutine controls its own frame, and
    // the destructor must not destroy it again.
    std::exchange(frame_, {}).resume();
  } else if (callback_) {
    // Moved to a local, so the function outlives its own call even if it destroys this object.
    const auto callback = std::move(callback_);
    callback_ = nullptr;
    callback();
  }
}

TaskStateBase::~TaskStateBase() {
  if (status_ == TaskStatus::Faulted && !observed_) ReportUnobserved(error_);
}

void TaskStateBase::AddContinuation(Continuation continuation) {
  if (IsCompleted())
    continuation.Run();
  else
    continuations_.push_back(std::move(continuation));
}

bool TaskStateBase::BeginSet(TaskStatus status) {
  if (IsCompleted()) return false;
  status_ = status;
  return true;
}

bool TaskStateBase::SetException(std::exception_ptr error) {
  // A second outcome is refused before error_ is touched, so the first error stays.
  if (!BeginSet(IsCancellation(error) ? TaskStatus::Canceled : TaskStatus::Faulted)) return false;
  error_ = std::move(error);
  return true;
}

bool TaskStateBase::SetCanceled() { return SetException(std::make_exception_ptr(OperationCanceledException())); }

void TaskStateBase::Publish() {
  if (forgotten_) ReportIfUnobserved();
  // The list is taken out first: a continuation may drop the last reference to this state, so the
  // loop uses only the local.
  auto waiting = std::move(continuations_);
  continuations_.clear();
  for (auto& continuation : waiting) continuation.Run();
}

void TaskStateBase::Abandon() {
  auto waiting = std::move(continuations_);
  continuations_.clear();
  // `waiting` destroys the frames on leaving scope; they may drop the last
  // reference to this state, so nothing touches `this` after this line.
}

void TaskStateBase::RethrowIfFailed() {
  if (!error_) return;
  observed_ = true;
  std::rethrow_exception(error_);
}

void TaskStateBase::Forget() {
  forgotten_ = true;
  if (IsCompleted()) ReportIfUnobserved();
}

void TaskStateBase::ReportIfUnobserved() {
  if (status_ != TaskStatus::Faulted || observed_) return;
  observed_ = true;
  ReportUnobserved(error_);
}

}  // namespace detail
}  // namespace engine

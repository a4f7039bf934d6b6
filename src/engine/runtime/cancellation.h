#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

// Thrown into whoever awaits work that was cancelled.
class OperationCanceledException : public std::exception {
 public:
  [[nodiscard]] const char* what() const noexcept override { return "The operation was canceled."; }
};

namespace detail {
class CancellationState;
}

// Unregisters a cancellation callback when destroyed (move-only). Must not be
// used to keep a callback alive past its owner: reset it first.
class CancellationRegistration {
 public:
  CancellationRegistration() = default;
  CancellationRegistration(CancellationRegistration&& other) noexcept;
  CancellationRegistration& operator=(CancellationRegistration&& other) noexcept;
  CancellationRegistration(const CancellationRegistration&) = delete;
  CancellationRegistration& operator=(const CancellationRegistration&) = delete;
  ~CancellationRegistration() { Dispose(); }

  // Unregisters; the callback is not called after this returns.
  void Dispose();

 private:
  friend class CancellationToken;
  CancellationRegistration(std::weak_ptr<detail::CancellationState> state, std::uint64_t id)
      : state_(std::move(state)), id_(id) {}

  std::weak_ptr<detail::CancellationState> state_;
  std::uint64_t id_ = 0;
};

// A view on a cancellation source (copyable). A default token is never
// cancelled.
class CancellationToken {
 public:
  CancellationToken() = default;

  static CancellationToken None() { return {}; }

  [[nodiscard]] bool IsCancellationRequested() const;
  // False for a default token: nothing can ever cancel it.
  [[nodiscard]] bool CanBeCanceled() const { return state_ != nullptr; }
  // Throws OperationCanceledException once cancellation was requested.
  void ThrowIfCancellationRequested() const;

  // Calls `callback` when cancellation is requested: at once (before
  // returning) if it already was, else inside the source's Cancel().
  // Callbacks run in registration order. A default token never calls it.
  [[nodiscard]] CancellationRegistration Register(std::function<void()> callback) const;

  friend bool operator==(const CancellationToken& a, const CancellationToken& b) { return a.state_ == b.state_; }

 private:
  friend class CancellationTokenSource;
  explicit CancellationToken(std::shared_ptr<detail::CancellationState> state) : state_(std::move(state)) {}

  std::shared_ptr<detail::CancellationState> state_;
};

// Owns the right to cancel its tokens (move-only). Destroying or disposing a
// source cancels nothing: its tokens simply can no longer be cancelled.
class CancellationTokenSource {
 public:
  CancellationTokenSource();
  CancellationTokenSource(CancellationTokenSource&&) noexcept = default;
  CancellationTokenSource& operator=(CancellationTokenSource&& other) noexcept;
  CancellationTokenSource(const CancellationTokenSource&) = delete;
  CancellationTokenSource& operator=(const CancellationTokenSource&) = delete;
  ~CancellationTokenSource() { Dispose(); }

  // A source that is cancelled as soon as `a` or `b` is (at once if one
  // already is), or by its own Cancel().
  static CancellationTokenSource CreateLinked(const CancellationToken& a, const CancellationToken& b);

  [[nodiscard]] CancellationToken Token() const { return CancellationToken(state_); }
  [[nodiscard]] bool IsCancellationRequested() const;

  // Requests cancellation: runs every registered callback once, in
  // registration order. Later calls do nothing. All callbacks run even if
  // one throws; the first exception is then rethrown. Does nothing after
  // Dispose().
  void Cancel();

  // Releases the callbacks and the links to other tokens; cancels nothing.
  void Dispose();

 private:
  std::shared_ptr<detail::CancellationState> state_;
  std::vector<CancellationRegistration> links_;
  bool disposed_ = false;
};

}  // namespace engine

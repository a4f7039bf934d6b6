#include "engine/runtime/cancellation.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace detail {

class CancellationState {
 public:
  [[nodiscard]] bool cancelled() const { return cancelled_; }

  // Returns 0 when the callback ran at once.
  std::uint64_t Add(std::function<void()> callback) {
    if (cancelled_) {
      callback();
      return 0;
    }
    callbacks_.push_back(Entry{++last_id_, std::move(callback)});
    return last_id_;
  }

  // Entries stay sorted by id, so a removal finds its entry by binary
  // search and only blanks it; blanks are swept once they outnumber the live
  // entries. Many waiters sharing one token stay cheap this way.
  void Remove(std::uint64_t id) {
    const auto it = std::lower_bound(callbacks_.begin(), callbacks_.end(), id,
                                     [](const Entry& e, std::uint64_t key) { return e.id < key; });
    if (it == callbacks_.end() || it->id != id || !it->callback) return;
    it->callback = nullptr;
    ++blank_;
    // While cancelling, entries stay in place so the running loop's indices hold.
    if (!running_ && blank_ * 2 > callbacks_.size()) {
      std::erase_if(callbacks_, [](const Entry& e) { return !e.callback; });
      blank_ = 0;
    }
  }

  void Cancel() {
    if (cancelled_) return;
    cancelled_ = true;
    running_ = true;
    std::exception_ptr first_error;
    for (std::size_t i = 0; i < callbacks_.size(); ++i) {
      auto callback = std::move(callbacks_[i].callback);
      callbacks_[i].callback = nullptr;
      if (!callback) continue;
      try {
        callback();
      } catch (...) {
        if (!first_error) first_error = std::current_exception();
      }
    }
    running_ = false;
    callbacks_.clear();
    blank_ = 0;
    if (first_error) std::rethrow_exception(first_error);
  }

  // Once cancellation has begun every callback still gets its call: the
  // waiters behind them would otherwise never learn of it.
  void Clear() {
    if (cancelled_) return;
    callbacks_.clear();
    blank_ = 0;
  }

 private:
  struct Entry {
    std::uint64_t id;
    std::function<void()> callback;
  };

  bool cancelled_ = false;
  bool running_ = false;
  std::uint64_t last_id_ = 0;
  std::size_t blank_ = 0;
  std::vector<Entry> callbacks_;
};

}  // namespace detail

CancellationRegistration::CancellationRegistration(CancellationRegistration&& other) noexcept
    : state_(std::move(other.state_)), id_(std::exchange(other.id_, 0)) {}

CancellationRegistration& CancellationRegistration::operator=(CancellationRegistration&& other) noexcept {
  if (this != &other) {
    Dispose();
    state_ = std::move(other.state_);
    id_ = std::exchange(other.id_, 0);
  }
  return *this;
}

void CancellationRegistration::Dispose() {
  if (id_ != 0)
    if (const auto state = state_.lock()) state->Remove(id_);
  state_.reset();
  id_ = 0;
}

bool CancellationToken::IsCancellationRequested() const { return state_ && state_->cancelled(); }

void CancellationToken::ThrowIfCancellationRequested() const {
  if (IsCancellationRequested()) throw OperationCanceledException();
}

CancellationRegistration CancellationToken::Register(std::function<void()> callback) const {
  if (!state_) return {};
  const auto id = state_->Add(std::move(callback));
  if (id == 0) return {};
  return CancellationRegistration(state_, id);
}

CancellationTokenSource::CancellationTokenSource() : state_(std::make_shared<detail::CancellationState>()) {}

CancellationTokenSource& CancellationTokenSource::operator=(CancellationTokenSource&& other) noexcept {
  if (this != &other) {
    Dispose();
    state_ = std::move(other.state_);
    links_ = std::move(other.links_);
    disposed_ = std::exchange(other.disposed_, true);
  }
  return *this;
}

CancellationTokenSource CancellationTokenSource::CreateLinked(const CancellationToken& a, const CancellationToken& b) {
  CancellationTokenSource linked;
  const std::weak_ptr<detail::CancellationState> target = linked.state_;
  for (const auto* token : {&a, &b}) {
    linked.links_.push_back(token->Register([target] {
      if (const auto state = target.lock()) state->Cancel();
    }));
  }
  return linked;
}

bool CancellationTokenSource::IsCancellationRequested() const { return state_ && state_->cancelled(); }

void CancellationTokenSource::Cancel() {
  if (disposed_ || !state_) return;
  // Keep the state alive: a callback may destroy this source.
  const auto state = state_;
  state->Cancel();
}

void CancellationTokenSource::Dispose() {
  if (disposed_) return;
  disposed_ = true;
  links_.clear();
  if (state_) state_->Clear();
}

}  // namespace engine

#pragma once

#include <functional>
#include <memory>
#include <unordered_set>
#include <utility>

namespace Game::Editor::Levels {

class IValueChangeTracker {
 public:
  virtual ~IValueChangeTracker() = default;
  // True when the watched value changed since the last check.
  virtual bool Check() = 0;
};

// Watches a value through its getter and calls back once per change.
template <class T>
class ValueChangeTracker final : public IValueChangeTracker {
 public:
  ValueChangeTracker(T value, std::function<T()> getter, std::function<void()> onChange)
      : getter_(std::move(getter)), onChange_(std::move(onChange)), value_(std::move(value)) {}

  bool Check() override {
    T current = getter_();
    if (current == value_) return false;
    value_ = std::move(current);
    onChange_();
    return true;
  }

 private:
  std::function<T()> getter_;
  std::function<void()> onChange_;
  T value_;
};

// The trackers to check, in no particular order. Registering or
// unregistering from a change callback during AllCheck is not supported; an
// exception from a getter or callback ends the pass.
class ValueChangeTrackerService {
 public:
  template <class TValue>
  std::shared_ptr<IValueChangeTracker> Register(TValue value, std::function<TValue()> getter,
                                                std::function<void()> onChange) {
    auto tracker =
        std::make_shared<ValueChangeTracker<TValue>>(std::move(value), std::move(getter), std::move(onChange));
    trackers_.insert(tracker);
    return tracker;
  }
  void Unregister(const std::shared_ptr<IValueChangeTracker>& tracker) { trackers_.erase(tracker); }
  void AllCheck() {
    for (const auto& tracker : trackers_) tracker->Check();
  }
  [[nodiscard]] std::size_t Count() const { return trackers_.size(); }

 private:
  std::unordered_set<std::shared_ptr<IValueChangeTracker>> trackers_;
};

// The trackers one owner registered; Dispose (or destruction) unregisters
// them and leaves everyone else's.
class ValueChangeTrackerScope {
 public:
  explicit ValueChangeTrackerScope(ValueChangeTrackerService& service) : service_(service) {}
  ~ValueChangeTrackerScope() { Dispose(); }
  ValueChangeTrackerScope(const ValueChangeTrackerScope&) = delete;
  ValueChangeTrackerScope& operator=(const ValueChangeTrackerScope&) = delete;

  template <class TValue>
  void Track(TValue value, std::function<TValue()> getter, std::function<void()> onChange) {
    trackers_.insert(service_.Register<TValue>(std::move(value), std::move(getter), std::move(onChange)));
  }
  void Dispose() {
    for (const auto& tracker : trackers_) service_.Unregister(tracker);
    trackers_.clear();
  }

 private:
  ValueChangeTrackerService& service_;
  std::unordered_set<std::shared_ptr<IValueChangeTracker>> trackers_;
};

}  // namespace Game::Editor::Levels

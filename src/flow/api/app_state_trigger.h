#pragma once

#include <string>
#include <utility>

#include "engine/runtime/event.h"

namespace flow {

// A named trigger: firing it asks every transition built on it for its
// destination. One object is shared by all transitions that use it.
class AppStateTrigger {
 public:
  explicit AppStateTrigger(std::string displayName) : displayName_(std::move(displayName)) {}
  AppStateTrigger(const AppStateTrigger&) = delete;
  AppStateTrigger& operator=(const AppStateTrigger&) = delete;
  virtual ~AppStateTrigger() = default;

  [[nodiscard]] const std::string& DisplayName() const { return displayName_; }
  void Fire() { Fired.Raise(); }

  engine::Event<> Fired;

 private:
  std::string displayName_;
};

}  // namespace flow

#pragma once

#include "engine/runtime/component.h"
#include "engine/runtime/event.h"
#include "ui/techart/screen_manager.h"

namespace CalMorren::TechArt {

// A scene component that applies itself at start and again on every
// ScreenChanged of its screen manager, until destroyed.
template <class Derived>
class ScreenFitter : public engine::ComponentBase<Derived> {
 public:
  explicit ScreenFitter(ScreenManager& manager) : manager_(&manager) {}
  ScreenFitter(const ScreenFitter& other) : engine::ComponentBase<Derived>(other), manager_(other.manager_) {}

  [[nodiscard]] ScreenManager& manager() const { return *manager_; }

 protected:
  virtual void Apply() = 0;

  void Start() override {
    changed_ = manager_->ScreenChanged.Subscribe([this] { Apply(); });
    Apply();
  }
  void OnDestroy() override { changed_.Reset(); }

 private:
  ScreenManager* manager_;
  engine::Subscription changed_;
};

}  // namespace CalMorren::TechArt

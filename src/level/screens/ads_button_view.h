#pragma once

#include "engine/runtime/component.h"
#include "engine/runtime/event.h"
#include "ui/sembrolith/button.h"

namespace level::screens {

// A button that offers a reward for watching an ad; its click is reported
// as AdsButtonClicked.
class AdsButtonView final : public engine::ComponentBase<AdsButtonView> {
 public:
  AdsButtonView() = default;
  AdsButtonView(const AdsButtonView& other) : ComponentBase(other), button(other.button) {}

  CalMorren::Sembrolith::UI::Components::Button* button = nullptr;

  engine::Event<> AdsButtonClicked;

  void Start() override;
  void OnDestroy() override { click_.Reset(); }

 protected:
  void RemapReferences(const engine::CloneMap& map) override { button = map(button); }

 private:
  engine::Subscription click_;
};

}  // namespace level::screens

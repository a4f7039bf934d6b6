#pragma once

#include "engine/runtime/component.h"
#include "engine/runtime/event.h"
#include "engine/runtime/object_ref.h"
#include "engine/ui/button.h"

namespace ads {

// The scene's full-screen button that stands over the game while a
// full-screen ad plays, so that no tap reaches the game; a tap on it is
// reported. Off until asked: the button's object is inactive.
class AdBlocker : public engine::ComponentBase<AdBlocker> {
 public:
  static constexpr const char* kObjectName = "CalmorrenAdBlocker";

  // Builds the game's ad blocker, kept across scene loads, its button off.
  static AdBlocker& Create();

  AdBlocker() = default;
  explicit AdBlocker(engine::ObjectRef<engine::Button> button) : button(std::move(button)) {}
  // A copy has its own, empty click event and hears its own button.
  AdBlocker(const AdBlocker& other) : ComponentBase(other), button(other.button) {}

  void Awake() override;
  void RemapReferences(const engine::CloneMap& map) override { button = map(button); }

  void EnableAdBlocker();
  void DisableAdBlocker();
  // Raises Clicked.
  void OnButtonClick();
  engine::Event<>& Clicked() { return clicked_; }

  engine::ObjectRef<engine::Button> button;

 private:
  engine::Event<> clicked_;
  engine::Subscription buttonClicked_;
};

}  // namespace ads

/*
 * Offers a clickable switch that keeps an on/off flag and plays a sequence for each change. The
 * pointer handlers lead to Down, Up and Click, and a click goes on to SetToggle, as do the other
 * setters of the value. The interactive flag, its sequences and its events live in a helper that
 * the class exposes through accessors. Initialize has to connect the sequences before their starts
 * can reach the toggle's listeners.
 */
#pragma once

#include <vector>

#include "engine/ui/event_handlers.h"
#include "ui/sembrolith/interactive_sequences.h"
#include "ui/sembrolith/visual_component.h"

namespace CalMorren::Sembrolith::UI::Components {

// A two-state switch: a click flips IsOn at once; Toggled and then
// ValueChanged come when the `on` or `off` sequence starts (events fired,
// sequence not empty).
class Toggle final : public engine::ComponentBase<Toggle, VisualComponent>,
                     public IInteractive,
                     public IToggleable,
                     public engine::IPointerDownHandler,
                     public engine::IPointerUpHandler,
                     public engine::IPointerClickHandler,
                     public engine::IPointerExitHandler {
 public:
  Toggle() = default;
  // Takes the sequences and the on/off value but no listeners or relays, since the relays'
  // callbacks point at the original toggle.
  Toggle(const Toggle& other);

  Sequence up;
  Sequence down;
  Sequence on;
  Sequence off;
  Sequence& interactive() { return interactivity_.interactive; }
  Sequence& noninteractive() { return interactivity_.noninteractive; }

  // Carries the value alone, while Toggled also passes the toggle.
  engine::Event<bool> ValueChanged;

  void Initialize() override;
  [[nodiscard]] engine::Event<IToggleable&, bool>& Toggled() override { return toggled_; }
  [[nodiscard]] bool IsOn() const override { return isOn_; }
  void SetToggle(bool value, bool instant, bool interrupt, bool fireEvents) override;
  void SetIsOn(bool value, bool instant, bool interrupt, bool fireEvents) {
    SetToggle(value, instant, interrupt, fireEvents);
  }
  // The value still changes and the sequence still plays, but its start and complete events stay
  // silent, for direct listeners on `on` and `off` as well.
  void SetIsOnWithoutNotify(bool value, bool instant, bool interrupt) { SetToggle(value, instant, interrupt, false); }
  // The sequence a switch to `value` plays.
  [[nodiscard]] Sequence& SequenceFor(bool value) { return value ? on : off; }

  [[nodiscard]] engine::Event<IInteractive&, bool>& SetInteractiveStart() override { return interactivity_.start; }
  [[nodiscard]] engine::Event<IInteractive&, bool>& SetInteractiveComplete() override {
    return interactivity_.complete;
  }
  // False until Initialize, so earlier clicks have no effect.
  [[nodiscard]] bool IsInteractive() const override { return interactivity_.isInteractive; }
  void SetInteractive(bool interactive, bool instant) override;

  void Click();
  void Down();
  void Up();
  void OnPointerDown(engine::PointerEventData&) override { Down(); }
  void OnPointerUp(engine::PointerEventData&) override { Up(); }
  void OnPointerClick(engine::PointerEventData&) override { Click(); }
  // Leaving counts as a release, so the pressed look ends even if the pointer goes up elsewhere.
  void OnPointerExit(engine::PointerEventData&) override { Up(); }

 private:
  InteractiveSequences interactivity_;
  engine::Event<IToggleable&, bool> toggled_;
  bool isOn_ = false;
  std::vector<engine::Subscription> relays_;
};

}  // namespace CalMorren::Sembrolith::UI::Components

/*
 * The button joins engine pointer events to the toolkit's clickable and interactive interfaces. A
 * press or release only plays a sequence; the click handler calls Click, which code can also call
 * directly for the same result. Interactivity state lives in one helper member, and the accessors
 * and interface events hand out references into it.
 */
#pragma once

#include "engine/ui/event_handlers.h"
#include "ui/sembrolith/interactive_sequences.h"
#include "ui/sembrolith/visual_component.h"

namespace CalMorren::Sembrolith::UI::Components {

// A tap target: `down` on press (when interactive), `up` on release or
// exit, and a click reported at once.
class Button final : public engine::ComponentBase<Button, VisualComponent>,
                     public IClickable,
                     public IInteractive,
                     public engine::IPointerDownHandler,
                     public engine::IPointerUpHandler,
                     public engine::IPointerClickHandler,
                     public engine::IPointerExitHandler {
 public:
  Button() = default;
  // Copies the four authored sequences but not the events' subscribers or the interactive flag.
  Button(const Button& other);

  Sequence up;
  Sequence down;
  Sequence& interactive() { return interactivity_.interactive; }
  Sequence& noninteractive() { return interactivity_.noninteractive; }

  // Raised in place of Clicked() while the button is not interactive, so one click never raises
  // both.
  engine::Event<IClickable&> ClickedNonInteractive;

  void Initialize() override;
  [[nodiscard]] engine::Event<IClickable&>& Clicked() override { return clicked_; }
  void Click() override;
  [[nodiscard]] engine::Event<IInteractive&, bool>& SetInteractiveStart() override { return interactivity_.start; }
  [[nodiscard]] engine::Event<IInteractive&, bool>& SetInteractiveComplete() override {
    return interactivity_.complete;
  }
  [[nodiscard]] bool IsInteractive() const override { return interactivity_.isInteractive; }
  void SetInteractive(bool interactive, bool instant) override;

  void OnPointerDown(engine::PointerEventData& data) override;
  void OnPointerUp(engine::PointerEventData& data) override;
  void OnPointerClick(engine::PointerEventData& data) override;
  void OnPointerExit(engine::PointerEventData& data) override;

 private:
  InteractiveSequences interactivity_;
  engine::Event<IClickable&> clicked_;
};

}  // namespace CalMorren::Sembrolith::UI::Components

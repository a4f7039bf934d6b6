/*
 * Puts a text and its two looks on top of an engine text label found by Initialize. Until then,
 * reading gives an empty string and writing does nothing.
 */
#pragma once

#include <string>

#include "engine/ui/text_label.h"
#include "ui/sembrolith/sequence.h"
#include "ui/sembrolith/visual_component.h"

namespace CalMorren::Sembrolith::UI::Components {

// A text with `active` and `inactive` looks.
class Label final : public engine::ComponentBase<Label, VisualComponent> {
 public:
  Label() = default;
  // Beyond the base part only the looks are copied; textComponent stays null until the copy is
  // initialised itself.
  Label(const Label& other) : ComponentBase(other), active(other.active), inactive(other.inactive) {}

  Sequence active;
  Sequence inactive;

  void Initialize() override;
  [[nodiscard]] std::string Text() const { return textComponent ? textComponent->text() : std::string(); }
  void SetText(std::string value) {
    if (textComponent) textComponent->set_text(std::move(value));
  }
  void SetActive(bool isActive) { PlayFeedback(*this, isActive ? active : inactive); }

 private:
  engine::TextLabel* textComponent = nullptr;
};

}  // namespace CalMorren::Sembrolith::UI::Components

#pragma once

#include <string>
#include <vector>

#include "engine/runtime/event.h"
#include "engine/runtime/object_ref.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text_label.h"

namespace engine {

// A choice of one option from a list, shown by its caption label. The
// player's pick comes through Select (the option list is the platform's or
// the panel's own).
class Dropdown : public ComponentBase<Dropdown, Selectable> {
 public:
  Dropdown() = default;
  // A copy has its own, empty value event.
  Dropdown(const Dropdown& other)
      : ComponentBase(other), captionText(other.captionText), options_(other.options_), value_(other.value_) {}

  ObjectRef<TextLabel> captionText;

  [[nodiscard]] const std::vector<std::string>& options() const { return options_; }
  void ClearOptions();
  void AddOptions(const std::vector<std::string>& options);
  [[nodiscard]] int value() const { return value_; }
  // Clamped to the options; raises onValueChanged when it changes.
  void set_value(int index);
  void SetValueWithoutNotify(int index);
  // Shows the current option in the caption.
  void RefreshShownValue();
  // The player picked `index` (ignored while not interactable).
  void Select(int index);

  Event<int>& onValueChanged() { return on_value_changed_; }
  void RemapReferences(const CloneMap& map) override { captionText = map(captionText); }

 private:
  [[nodiscard]] int Constrain(int index) const;

  std::vector<std::string> options_;
  int value_ = 0;
  Event<int> on_value_changed_;
};

}  // namespace engine

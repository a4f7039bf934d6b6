#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "devtools/api/style_class_list.h"
#include "engine/runtime/event.h"
#include "engine/runtime/math.h"
#include "engine/ui/visual_element.h"

namespace devtools {

// A label of the developer tools' documents: text with style classes and
// taps. "label-selected" gives it the selection's highlight.
class DebugLabel : public engine::TextElement {
 public:
  static constexpr std::string_view SelectedClass = "label-selected";

  engine::Event<> Clicked;
  // A tap on the label, as the window delivers it.
  void Click() { Clicked.Raise(); }

  void AddToClassList(std::string_view name) {
    classes_.Add(name);
    Restyle();
  }
  void RemoveFromClassList(std::string_view name) {
    classes_.Remove(name);
    Restyle();
  }
  [[nodiscard]] bool ClassListContains(std::string_view name) const { return classes_.Contains(name); }

  bool SetAttribute(std::string_view attribute, std::string_view value) override {
    if (attribute != "class") return TextElement::SetAttribute(attribute, value);
    classes_.AddAll(value);
    Restyle();
    return true;
  }

 private:
  void Restyle() {
    style.backgroundColor = ClassListContains(SelectedClass)
                                ? std::optional<engine::Color>(engine::Color::FromHex("#FDE68A"))
                                : std::nullopt;
  }

  StyleClassList classes_;
};

}  // namespace devtools

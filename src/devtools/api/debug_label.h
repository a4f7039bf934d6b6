#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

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
    if (!ClassListContains(name)) classes_.emplace_back(name);
    Restyle();
  }
  void RemoveFromClassList(std::string_view name) {
    std::erase(classes_, name);
    Restyle();
  }
  [[nodiscard]] bool ClassListContains(std::string_view name) const {
    return std::ranges::find(classes_, name) != classes_.end();
  }

  bool SetAttribute(std::string_view attribute, std::string_view value) override {
    if (attribute != "class") return TextElement::SetAttribute(attribute, value);
    for (std::size_t start = 0; start < value.size();) {
      const std::size_t end = std::min(value.find(' ', start), value.size());
      if (end > start) AddToClassList(value.substr(start, end - start));
      start = end + 1;
    }
    return true;
  }

 private:
  void Restyle() {
    style.backgroundColor = ClassListContains(SelectedClass)
                                ? std::optional<engine::Color>(engine::Color::FromHex("#FDE68A"))
                                : std::nullopt;
  }

  std::vector<std::string> classes_;
};

}  // namespace devtools

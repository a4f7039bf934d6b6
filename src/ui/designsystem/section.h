#pragma once

#include "engine/ui/visual_element.h"

namespace ui::designsystem {

// A padded, rounded, bordered panel.
class Section : public engine::VisualElement {
 public:
  Section() : Section(engine::Color{0.5f, 0.5f, 0.5f, 1}) {}
  explicit Section(engine::Color borderColor);

  [[nodiscard]] engine::Color BorderColor() const { return borderColor_; }
  void InitializeStyle();
  // "border-color": a "#RRGGBB" or "#RRGGBBAA" colour, shown once attached.
  bool SetAttribute(std::string_view attribute, std::string_view value) override;

 private:
  engine::Color borderColor_;
  engine::Subscription attached_;
};

}  // namespace ui::designsystem

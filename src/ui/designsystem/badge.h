#pragma once

#include <string>

#include "engine/ui/visual_element.h"

namespace ui::designsystem {

// A small label on a rounded patch of its colour.
class Badge : public engine::TextElement {
 public:
  Badge() : Badge("", engine::Color::White()) {}
  Badge(std::string text, engine::Color color);

  [[nodiscard]] engine::Color Color() const { return color_; }
  void SetColor(engine::Color color) {
    color_ = color;
    SetColor();
  }
  // Border and background take the badge colour; the text a colour that
  // reads on it.
  void SetColor();
  void InitializeBadgeStyle();

  // "color": a "#RRGGBB" or "#RRGGBBAA" colour.
  bool SetAttribute(std::string_view attribute, std::string_view value) override;

 private:
  engine::Color color_ = engine::Color::White();
};

}  // namespace ui::designsystem

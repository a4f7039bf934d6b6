/*
 * Styles a text element as a coloured patch. Font, padding and corners are set at construction,
 * while a colour change, from code or a document, rewrites border, background and text colour
 * together.
 */
#include "ui/designsystem/badge.h"

#include "engine/runtime/log.h"
#include "ui/designsystem/style_extensions.h"

namespace ui::designsystem {

Badge::Badge(std::string text, engine::Color color) : TextElement(std::move(text)), color_(color) {
  InitializeBadgeStyle();
}

void Badge::InitializeBadgeStyle() {
  style.fontStyle = engine::FontStyle::Bold;
  style.fontSize = 12;
  style.padding = {6, 6, 2, 2};
  IStyleExtensions::SetBorderRadius(style, 6);
  SetColor();
}

void Badge::SetColor() {
  IStyleExtensions::SetBorderColor(style, color_);
  style.backgroundColor = color_;
  // Text the badge colour would vanish into it: dark on light, white on dark.
  const float luminance = 0.2126f * color_.r + 0.7152f * color_.g + 0.0722f * color_.b;
  // Pure green has luminance 0.7152 and gets dark text; pure red has 0.2126 and gets white.
  style.color = luminance > 0.6f ? engine::Color::FromHex("#1F2937") : engine::Color::White();
}

bool Badge::SetAttribute(std::string_view attribute, std::string_view value) {
  if (attribute != "color") return TextElement::SetAttribute(attribute, value);
  const auto color = engine::Color::TryParseHex(value);
  if (!color) {
    // A bad value still returns true, as the attribute is known; the badge keeps its colour.
    engine::Log::Warning("Badge: \"" + std::string(value) + "\" is not a colour");
    return true;
  }
  SetColor(*color);
  return true;
}

}  // namespace ui::designsystem

/*
 * Styles a bordered panel at construction and repaints its border on each attach, which is when a
 * colour parsed from markup reaches the style.
 */
#include "ui/designsystem/section.h"

#include "engine/runtime/log.h"
#include "ui/designsystem/style_extensions.h"

namespace ui::designsystem {

Section::Section(engine::Color borderColor) : borderColor_(borderColor) { InitializeStyle(); }

void Section::InitializeStyle() {
  IStyleExtensions::SetPadding(style, 5);
  style.margin.bottom = 8;
  IStyleExtensions::SetBorderWidth(style, 1);
  IStyleExtensions::SetBorderRadius(style, 8);
  IStyleExtensions::SetBorderColor(style, borderColor_);
  // A colour read from markup after construction shows once attached.
  attached_ = AttachedToPanel.Subscribe([this] { IStyleExtensions::SetBorderColor(style, borderColor_); });
}

bool Section::SetAttribute(std::string_view attribute, std::string_view value) {
  if (attribute != "border-color") return VisualElement::SetAttribute(attribute, value);
  // A value that fails to parse leaves the former colour in place, and true is still returned
  // because the attribute is known here.
  if (const auto color = engine::Color::TryParseHex(value)) {
    borderColor_ = *color;
  } else {
    engine::Log::Warning("Section: \"" + std::string(value) + "\" is not a colour");
  }
  return true;
}

}  // namespace ui::designsystem

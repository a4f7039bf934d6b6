/*
 * Static helpers that overwrite a whole four-part inline style property, so a single side that
 * should differ has to be set after the call.
 */
#pragma once

#include "engine/ui/visual_element.h"

namespace ui::designsystem {

// All four sides or corners of a style property at once.
struct IStyleExtensions {
  static void SetBorderRadius(engine::InlineStyle& style, float radius) {
    style.borderRadius = {radius, radius, radius, radius};
  }
  static void SetBorderWidth(engine::InlineStyle& style, float width) {
    style.borderWidth = {width, width, width, width};
  }
  static void SetBorderColor(engine::InlineStyle& style, engine::Color color) {
    style.borderColor = {color, color, color, color};
  }
  static void SetPadding(engine::InlineStyle& style, int padding) {
    // Converted first, as braces do not accept a variable int for a float.
    const auto p = static_cast<float>(padding);
    style.padding = {p, p, p, p};
  }
};

}  // namespace ui::designsystem

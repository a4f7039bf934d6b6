#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime/math.h"

namespace engine {

// Text broken into lines: at line breaks, and at spaces where a line would
// pass `max_width` (a word wider than that keeps a line of its own).
struct TextLayout {
  struct Line {
    std::string text;
    float width = 0;
  };
  std::vector<Line> lines;
  float line_height = 0;

  [[nodiscard]] Vector2 size() const;

  // `max_width` <= 0 breaks only at line breaks.
  static TextLayout Build(std::string_view text, float max_width, float line_height,
                          const std::function<float(std::string_view)>& width_of);
};

}  // namespace engine

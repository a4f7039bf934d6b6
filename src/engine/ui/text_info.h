#pragma once

#include <array>
#include <vector>

#include "engine/runtime/math.h"

namespace engine {

// A label's text laid out character by character, in the label's local
// space (canvas units): what a mesh modifier reads and bends before the
// label draws it.
struct TextInfo {
  struct Character {
    char32_t character = 0;
    bool isVisible = false;  // false for spaces and line breaks
    int lineNumber = 0;
    float baseLine = 0;  // local y
    // Bottom left, top left, top right, bottom right.
    std::array<Vector3, 4> vertices{};
    std::array<Vector2, 4> uvs{};
  };
  struct Line {
    float length = 0;  // width of the line
    float baseline = 0;
  };
  std::vector<Character> characterInfo;
  int characterCount = 0;
  std::vector<Line> lineInfo;
};

}  // namespace engine

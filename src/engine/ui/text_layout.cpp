/*
 * Fills each line greedily, measuring every candidate through the caller's width function, and
 * reports the widest line and the summed heights as the text's box.
 */
#include "engine/ui/text_layout.h"

#include <algorithm>

namespace engine {

Vector2 TextLayout::size() const {
  float width = 0;
  for (const Line& line : lines) width = std::max(width, line.width);
  return {width, line_height * static_cast<float>(lines.size())};
}

TextLayout TextLayout::Build(std::string_view text, float max_width, float line_height,
                             const std::function<float(std::string_view)>& width_of) {
  TextLayout layout;
  layout.line_height = line_height;
  if (text.empty()) return layout;
  std::size_t start = 0;
  // A trailing line break leaves a last, empty line: "a\n" gives "a" and "".
  while (true) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    const std::string_view paragraph = text.substr(start, end - start);
    std::string line;
    std::size_t word_start = 0;
    auto flush = [&] {
      layout.lines.push_back({line, width_of(line)});
      line.clear();
    };
    // `<=` lets in the empty word after a trailing space, so an unwrapped "a " keeps its space.
    while (word_start <= paragraph.size()) {
      const std::size_t word_end = std::min(paragraph.find(' ', word_start), paragraph.size());
      const std::string_view word = paragraph.substr(word_start, word_end - word_start);
      std::string candidate = line.empty() ? std::string(word) : line + " " + std::string(word);
      // The joined line is measured whole, so the space counts too. An empty line takes a word of
      // any width, so no blank line precedes an overlong word.
      if (max_width > 0 && !line.empty() && width_of(candidate) > max_width) {
        flush();
        candidate = std::string(word);
      }
      line = std::move(candidate);
      word_start = word_end + 1;
    }
    flush();
    if (end >= text.size()) break;
    start = end + 1;
  }
  return layout;
}

}  // namespace engine

#pragma once

#include <string_view>
#include <vector>

namespace foundation {

// The segments of `text` between separators, empty ones kept: "a,,b" gives
// "a", "" and "b"; the empty text gives one empty segment.
inline std::vector<std::string_view> SplitText(std::string_view text, char separator) {
  std::vector<std::string_view> segments;
  for (std::size_t start = 0;;) {
    const std::size_t end = text.find(separator, start);
    segments.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) return segments;
    start = end + 1;
  }
}

}  // namespace foundation

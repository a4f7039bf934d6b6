/*
 * Measures how deep JSON text nests in one pass without recursion, so over-deep input can be
 * refused before a recursive parser sees it.
 */
#include "engine/prefs/json_limits.h"

#include <string>

namespace engine {

int JsonNestingDepth(std::string_view text, int limit) {
  int depth = 0;
  int deepest = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '"') {
      // Skips to the closing quote, stepping over escaped characters, so \" does not end the
      // string.
      for (++i; i < text.size() && text[i] != '"'; ++i)
        if (text[i] == '\\') ++i;
    } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '/') {
      i = text.find('\n', i);
      // Without the break, ++i would wrap npos to 0 and rescan forever.
      if (i == std::string_view::npos) break;
    } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '*') {
      i = text.find("*/", i + 2);
      if (i == std::string_view::npos) break;
      ++i;
    } else if (c == '[' || c == '{') {
      if (++depth > deepest) deepest = depth;
      // For limit 2, "[[[[" returns 3 at the third bracket.
      if (deepest > limit) return deepest;
    } else if ((c == ']' || c == '}') && depth > 0) {
      --depth;
    }
  }
  return deepest;
}

void CheckJsonNesting(std::string_view text) {
  if (JsonNestingDepth(text) > kMaxJsonNesting)
    throw JsonNestingError("JSON nested deeper than " + std::to_string(kMaxJsonNesting) + " levels");
}

}  // namespace engine

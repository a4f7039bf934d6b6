#pragma once

#include <cstddef>
#include <stdexcept>
#include <string_view>

namespace engine {

// Outside JSON deeper than this is refused before it is parsed: copying,
// writing or walking a value recurses once per level, so a deep document
// would overflow the stack.
inline constexpr int kMaxJsonNesting = 256;

// A document nested deeper than kMaxJsonNesting.
class JsonNestingError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The deepest nesting of arrays and objects in `text`, counting brackets
// outside strings and comments; stops counting once past `limit`.
int JsonNestingDepth(std::string_view text, int limit = kMaxJsonNesting);

// Throws JsonNestingError when `text` nests deeper than kMaxJsonNesting.
void CheckJsonNesting(std::string_view text);

}  // namespace engine

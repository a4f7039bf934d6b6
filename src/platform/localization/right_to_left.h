#pragma once

#include <string>
#include <string_view>

namespace platform::localization {

// Whether the language of `code` ("ar", "he-IL") is written right to left.
[[nodiscard]] bool IsRightToLeft(std::string_view code);

// Right-to-left UTF-8 text in reading order put into the order a
// left-to-right text renderer shows it correctly in: each line is laid out
// as a right-to-left paragraph by the Unicode bidirectional algorithm, with
// Arabic letters in their joined forms. Runs of digits and of left-to-right
// words keep their own order; lines stay in their order.
[[nodiscard]] std::string FixRightToLeft(std::string_view text);

}  // namespace platform::localization

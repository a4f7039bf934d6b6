#include "platform/localization/right_to_left.h"

#include <fribidi.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace platform::localization {
namespace {

// The languages written right to left, by their codes without a region.
constexpr std::array<std::string_view, 18> kRightToLeftLanguages = {
    "ar", "arc", "azb", "bcc", "bqi", "ckb", "dv", "fa", "glk", "he", "ku", "mzn", "pnb", "ps", "sd", "ug", "ur", "yi"};

std::string FixLine(std::string_view line) {
  if (line.empty()) return {};
  // A UTF-8 line never has more characters than bytes.
  std::vector<FriBidiChar> logical(line.size());
  const FriBidiStrIndex length = fribidi_charset_to_unicode(FRIBIDI_CHAR_SET_UTF8, line.data(),
                                                            static_cast<FriBidiStrIndex>(line.size()), logical.data());
  std::vector<FriBidiChar> visual(static_cast<std::size_t>(length));
  FriBidiParType direction = FRIBIDI_PAR_RTL;
  if (fribidi_log2vis(logical.data(), length, &direction, visual.data(), nullptr, nullptr, nullptr) == 0)
    return std::string(line);
  // A ligature (lam with alef) leaves a filler where its second letter was.
  std::erase(visual, FRIBIDI_CHAR_FILL);
  const auto shown = static_cast<FriBidiStrIndex>(visual.size());
  // Four bytes at most a character, and the terminating zero.
  std::string out(visual.size() * 4 + 1, '\0');
  const FriBidiStrIndex bytes = fribidi_unicode_to_charset(FRIBIDI_CHAR_SET_UTF8, visual.data(), shown, out.data());
  out.resize(static_cast<std::size_t>(bytes));
  return out;
}

}  // namespace

bool IsRightToLeft(std::string_view code) {
  const std::string_view language = code.substr(0, code.find('-'));
  return std::ranges::find(kRightToLeftLanguages, language) != kRightToLeftLanguages.end();
}

std::string FixRightToLeft(std::string_view text) {
  std::string fixed;
  fixed.reserve(text.size());
  for (std::size_t start = 0;;) {
    const std::size_t end = text.find('\n', start);
    fixed += FixLine(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) return fixed;
    fixed += '\n';
    start = end + 1;
  }
}

}  // namespace platform::localization

/*
 * Fills a label's text in a single pass from left to right, so a placeholder that arrives inside
 * an inserted value is not expanded in turn.
 */
#include "shop/views/localized_text.h"

#include <string_view>

namespace Game::Shop {

std::string TranslatedOrTerm(const Translate& translate, const std::string& term) {
  std::string translation = translate ? translate(term) : std::string();
  return !translation.empty() ? translation : term;
}

std::string WithParams(const std::string& text, const LabelParams& params) {
  constexpr std::string_view kOpen = "{[", kClose = "]}";
  std::string filled;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t open = text.find(kOpen, at);
    // An opening mark with no closing one ends the loop; the rest from `at` is then copied as it
    // is.
    const std::size_t close = open == std::string::npos ? open : text.find(kClose, open + kOpen.size());
    if (close == std::string::npos) break;
    const std::string_view name(text.data() + open + kOpen.size(), close - open - kOpen.size());
    filled.append(text, at, open - at);
    const auto value = params.find(name);
    // With NAME = "Al", "Hi {[NAME]}!" gives "Hi Al!"; without NAME the placeholder is copied,
    // marks included.
    if (value != params.end())
      filled += value->second;
    else
      filled.append(text, open, close + kClose.size() - open);
    at = close + kClose.size();
  }
  filled.append(text, at, std::string::npos);
  return filled;
}

}  // namespace Game::Shop

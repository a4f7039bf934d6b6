/*
 * Builds the JSON name in one left-to-right pass, with a small state machine that decides before
 * each character whether an underscore goes in front. Only ASCII capitals count as upper case;
 * digits and other bytes are treated like lower-case letters.
 */
#include "foundation/naming_strategy.h"

namespace Calmorren::Serialization {
namespace {

bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }
char ToLower(char c) { return IsUpper(c) ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

std::string NoLeadingUnderscoreSnakeCaseNamingStrategy::GetPropertyName(std::string_view name) {
  enum class State { Start, Lower, Upper, NewWord };
  State state = State::Start;
  std::string out;
  out.reserve(name.size() + 4);
  for (std::size_t i = 0; i < name.size(); ++i) {
    const char c = name[i];
    if (c == ' ') {
      // The space itself is not copied; it only marks a word break, so "my name" gives "my_name".
      if (state != State::Start) state = State::NewWord;
    } else if (IsUpper(c)) {
      if (state == State::Lower || state == State::NewWord) {
        out += '_';
      } else if (state == State::Upper && i > 0 && i + 1 < name.size()) {
        // Inside a run of capitals the next character decides: "HTTPServer" splits before the S,
        // giving "http_server". A digit splits as well, so "ID2" gives "i_d2".
        const char next = name[i + 1];
        if (!IsUpper(next) && next != '_') out += '_';
      }
      out += ToLower(c);
      state = State::Upper;
    } else if (c == '_') {
      out += '_';
      // Back to Start, so a capital after a written underscore adds no second one: "a_B" gives
      // "a_b".
      state = State::Start;
    } else {
      if (state == State::NewWord) out += '_';
      out += c;
      state = State::Lower;
    }
  }
  const std::size_t first = out.find_first_not_of('_');
  return first == std::string::npos ? std::string() : out.substr(first);
}

}  // namespace Calmorren::Serialization

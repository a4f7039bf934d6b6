/*
 * Fills the "{index,alignment:specifier}" items of a format text from a list of arguments.
 * FormatArguments parses each item and calls ToString on the chosen argument. With a specifier, a
 * finite number becomes a Decimal of sign, digits and point, which Standard or Custom lays out;
 * floating-point values without one go through Shortest. A malformed item, or a specifier that a
 * finite number cannot use, throws std::invalid_argument, so no partial text is returned.
 */
#include "foundation/text_format.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

namespace Calmorren {
namespace {

[[noreturn]] void BadFormat() { throw std::invalid_argument("Input string was not in a correct format."); }

// A decimal number as sign, digits and the position of the decimal point.
struct Decimal {
  bool negative = false;
  std::string digits;  // no leading zeros unless the number is zero
  // 12.5 has point 2; 0.5 from ExactDecimal has digits starting "05" and point 1.
  int point = 0;       // digits before the decimal point
};

// Needs a finite value, since infinity and NaN print without the point that the split relies on.
// Rounding then sees what is really stored: 1.005 lies just below the tie, so two places give
// 1.00.
Decimal ExactDecimal(double value) {
  // Fixed notation with enough places is the exact binary value.
  static constexpr int kPlaces = 1100;
  // The largest double has 309 integer digits, so 400 extra characters hold them, the sign and the
  // point.
  std::string text(kPlaces + 400, '\0');
  const auto written = std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed, kPlaces);
  text.resize(static_cast<std::size_t>(written.ptr - text.data()));
  Decimal d;
  std::size_t at = 0;
  if (text[0] == '-') {
    d.negative = true;
    at = 1;
  }
  const std::size_t dot = text.find('.');
  d.digits = text.substr(at, dot - at) + text.substr(dot + 1);
  d.point = static_cast<int>(dot - at);
  return d;
}

Decimal IntegerDecimal(bool negative, std::uint64_t magnitude) {
  Decimal d;
  d.negative = negative;
  d.digits = std::to_string(magnitude);
  d.point = static_cast<int>(d.digits.size());
  return d;
}

// Integer and fraction digits after rounding half away from zero.
std::pair<std::string, std::string> Round(const Decimal& d, int places) {
  std::string digits = d.digits;
  int point = d.point;
  // Index of the first digit to drop, which alone decides the rounding.
  const int keep = point + places;
  if (keep < 0) return {"0", std::string(static_cast<std::size_t>(places), '0')};
  if (static_cast<std::size_t>(keep) < digits.size()) {
    const bool up = digits[static_cast<std::size_t>(keep)] >= '5';
    digits.resize(static_cast<std::size_t>(keep));
    if (up) {
      // Nines turn to zeros until a digit can take the carry. If none can, a 1 goes in front: 9.5
      // at 0 places becomes "9", then "0", then "10" with point 2.
      int i = keep - 1;
      for (; i >= 0 && digits[static_cast<std::size_t>(i)] == '9'; --i) digits[static_cast<std::size_t>(i)] = '0';
      if (i >= 0)
        ++digits[static_cast<std::size_t>(i)];
      else {
        digits.insert(digits.begin(), '1');
        ++point;
      }
    }
  } else {
    digits.append(static_cast<std::size_t>(keep) - digits.size(), '0');
  }
  std::string integer = point > 0 ? digits.substr(0, static_cast<std::size_t>(point)) : "0";
  const std::size_t first = integer.find_first_not_of('0');
  integer = first == std::string::npos ? "0" : integer.substr(first);
  return {integer, digits.substr(static_cast<std::size_t>(std::max(point, 0)))};
}

// A comma goes where the count of digits still to come is a multiple of three: 1234567 gives
// 1,234,567.
std::string Group(const std::string& integer) {
  std::string out;
  for (std::size_t i = 0; i < integer.size(); ++i) {
    if (i > 0 && (integer.size() - i) % 3 == 0) out += ',';
    out += integer[i];
  }
  return out;
}

// Reads the number after the letter, as 2 in "F2"; a bare letter takes the fallback, and anything
// above 99 is refused.
int Precision(std::string_view specifier, int fallback) {
  if (specifier.size() == 1) return fallback;
  int value = 0;
  const auto [end, error] = std::from_chars(specifier.data() + 1, specifier.data() + specifier.size(), value);
  if (error != std::errc() || end != specifier.data() + specifier.size() || value > 99) BadFormat();
  return value;
}

// "0", "0.00", "#.##", "00.0#": minimum integer digits and fraction places.
std::string Custom(const Decimal& d, std::string_view pattern) {
  const std::size_t dot = pattern.find('.');
  const std::string_view integer_part = pattern.substr(0, dot);
  const std::string_view fraction_part = dot == std::string_view::npos ? "" : pattern.substr(dot + 1);
  for (const char c : pattern)
    if (c != '0' && c != '#' && c != '.' && c != ',') BadFormat();
  std::size_t min_integer = 0;
  for (const char c : integer_part) min_integer += c == '0';
  // Counts up to the last '0', since a '#' before it must print too: "0.#0" keeps two places.
  std::size_t min_fraction = 0;
  for (std::size_t i = 0; i < fraction_part.size(); ++i)
    if (fraction_part[i] == '0') min_fraction = i + 1;
  const bool grouping = integer_part.find(',') != std::string_view::npos;
  // Rounds to all the places in the pattern before trailing zeros are cut back: "0.0#" turns 1.5
  // into 1.50, then 1.5.
  auto [integer, fraction] = Round(d, static_cast<int>(fraction_part.size()));
  while (fraction.size() > min_fraction && fraction.back() == '0') fraction.pop_back();
  // Without a '0' before the point, a zero integer part vanishes: "#.##" gives ".5" for 0.5.
  if (integer == "0" && min_integer == 0) integer.clear();
  if (integer.size() < min_integer) integer.insert(0, min_integer - integer.size(), '0');
  // Tested after rounding, so -0.001 with "0.00" prints 0.00 without the sign.
  const bool zero =
      integer.find_first_not_of('0') == std::string::npos && fraction.find_first_not_of('0') == std::string::npos;
  std::string out = (d.negative && !zero) ? "-" : "";
  out += grouping ? Group(integer) : integer;
  if (!fraction.empty()) out += "." + fraction;
  // Zero with "#.##" leaves nothing, so a single 0 stands in.
  return out.empty() ? "0" : out;
}

// The shortest text that reads back as the value, in scientific notation
// from 1E+15 (1E+07 for floats) and from 1E-05 down.
template <class F>
std::string Shortest(F value, int scientific_from) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  char text[64];
  const auto written = std::to_chars(text, text + sizeof text, value, std::chars_format::scientific);
  const std::string_view sci(text, static_cast<std::size_t>(written.ptr - text));
  const std::size_t e = sci.find('e');
  const bool negative = sci[0] == '-';
  std::string digits;
  for (const char c : sci.substr(negative ? 1 : 0, e - (negative ? 1 : 0)))
    if (c != '.') digits += c;
  int exponent = 0;
  // std::from_chars refuses a plus sign, so it is stepped over; a minus stays and is read.
  std::from_chars(sci.data() + e + (sci[e + 1] == '+' ? 2 : 1), sci.data() + sci.size(), exponent);
  std::string out = negative ? "-" : "";
  // The exponent places the point after the first digit: digits 15 with exponent 3 give 1500, 125
  // with 1 give 12.5, and 1 with -4 gives 0.0001.
  if (exponent >= scientific_from || exponent < -4) {
    out += digits.substr(0, 1);
    if (digits.size() > 1) out += "." + digits.substr(1);
    const int magnitude = std::abs(exponent);
    out += std::string("E") + (exponent < 0 ? "-" : "+") + (magnitude < 10 ? "0" : "") + std::to_string(magnitude);
  } else if (exponent < 0) {
    out += "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
  } else if (static_cast<std::size_t>(exponent) + 1 >= digits.size()) {
    out += digits + std::string(static_cast<std::size_t>(exponent) + 1 - digits.size(), '0');
  } else {
    out += digits.substr(0, static_cast<std::size_t>(exponent) + 1) + "." +
           digits.substr(static_cast<std::size_t>(exponent) + 1);
  }
  return out;
}

// Unlike Custom, this keeps the sign of a negative value that rounds to zero: -0.001 as F2 gives
// -0.00.
std::string Standard(const Decimal& d, std::string_view specifier, bool is_integer) {
  const char kind = static_cast<char>(specifier[0] & ~0x20);
  std::string out;
  if (kind == 'D') {
    if (!is_integer) BadFormat();
    std::string digits = d.digits;
    const auto width = static_cast<std::size_t>(Precision(specifier, 0));
    // The width counts digits without the sign: -5 as D3 gives -005.
    if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
    return (d.negative ? "-" : "") + digits;
  }
  if (kind != 'F' && kind != 'N') BadFormat();
  const int places = Precision(specifier, 2);
  const auto [integer, fraction] = Round(d, places);
  out = d.negative ? "-" : "";
  out += kind == 'N' ? Group(integer) : integer;
  if (places > 0) out += "." + fraction;
  return out;
}

// Needs a non-empty specifier, which ToString ensures by handling the empty one earlier. "F2x"
// fails here and is then refused by Custom.
bool IsStandard(std::string_view specifier) {
  const char c = static_cast<char>(specifier[0] & ~0x20);
  return (c == 'F' || c == 'N' || c == 'D') &&
         specifier.substr(1).find_first_not_of("0123456789") == std::string_view::npos;
}

}  // namespace

std::string FormatArgument::ToString(std::string_view specifier) const {
  if (const auto* text = std::get_if<std::string>(&value_)) return *text;
  if (const auto* flag = std::get_if<bool>(&value_)) return *flag ? "True" : "False";
  Decimal d;
  bool is_integer = true;
  if (const auto* i = std::get_if<std::int64_t>(&value_)) {
    if (specifier.empty()) return std::to_string(*i);
    // Negating after the cast to unsigned gives the right magnitude for the smallest int64 too,
    // where negating the signed value would overflow.
    d = IntegerDecimal(*i < 0, *i < 0 ? 0 - static_cast<std::uint64_t>(*i) : static_cast<std::uint64_t>(*i));
  } else if (const auto* u = std::get_if<std::uint64_t>(&value_)) {
    if (specifier.empty()) return std::to_string(*u);
    d = IntegerDecimal(false, *u);
  } else {
    const double value = std::holds_alternative<float>(value_) ? std::get<float>(value_) : std::get<double>(value_);
    // Infinity and NaN ignore the specifier because ExactDecimal cannot split them. A float stays
    // a float for Shortest, so 0.1f prints 0.1 and not the longer digits of its double value.
    if (specifier.empty() || !std::isfinite(value))
      return std::holds_alternative<float>(value_) ? Shortest(std::get<float>(value_), 7) : Shortest(value, 15);
    d = ExactDecimal(value);
    is_integer = false;
  }
  return IsStandard(specifier) ? Standard(d, specifier, is_integer) : Custom(d, specifier);
}

std::string FormatArguments(std::string_view format, const std::vector<FormatArgument>& arguments) {
  std::string out;
  for (std::size_t i = 0; i < format.size(); ++i) {
    const char c = format[i];
    if (c == '}') {
      if (i + 1 < format.size() && format[i + 1] == '}') {
        out += '}';
        ++i;
        continue;
      }
      BadFormat();
    }
    if (c != '{') {
      out += c;
      continue;
    }
    if (i + 1 < format.size() && format[i + 1] == '{') {
      out += '{';
      ++i;
      continue;
    }
    const std::size_t close = format.find('}', i);
    if (close == std::string_view::npos) BadFormat();
    const std::string_view item = format.substr(i + 1, close - i - 1);
    i = close;
    // The colon is cut off first, so commas in the specifier are not taken for the alignment:
    // "{0,-8:#,##0}" has alignment -8 and specifier "#,##0".
    const std::size_t colon = item.find(':');
    const std::string_view head = item.substr(0, colon);
    const std::string_view specifier = colon == std::string_view::npos ? "" : item.substr(colon + 1);
    const std::size_t comma = head.find(',');
    std::size_t index = 0;
    const std::string_view index_text = head.substr(0, comma);
    const auto parsed = std::from_chars(index_text.data(), index_text.data() + index_text.size(), index);
    // The whole text must parse, so a space or a sign in the index is refused.
    if (index_text.empty() || parsed.ec != std::errc() || parsed.ptr != index_text.data() + index_text.size())
      BadFormat();
    int alignment = 0;
    if (comma != std::string_view::npos) {
      std::string_view align_text = head.substr(comma + 1);
      const auto aligned = std::from_chars(align_text.data(), align_text.data() + align_text.size(), alignment);
      if (align_text.empty() || aligned.ec != std::errc() || aligned.ptr != align_text.data() + align_text.size())
        BadFormat();
    }
    if (index >= arguments.size())
      throw std::invalid_argument(
          "Index (zero based) must be greater than or equal to zero and less than the size of the argument list.");
    std::string text = arguments[index].ToString(specifier);
    // A minimum width counted in bytes; longer text is not cut. A positive alignment pads in
    // front, a negative one behind: 42 with 5 gets three leading spaces.
    const std::size_t width = static_cast<std::size_t>(std::abs(alignment));
    if (text.size() < width) {
      if (alignment > 0)
        text.insert(0, width - text.size(), ' ');
      else
        text.append(width - text.size(), ' ');
    }
    out += text;
  }
  return out;
}

}  // namespace Calmorren

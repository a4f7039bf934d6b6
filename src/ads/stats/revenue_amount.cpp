/*
 * Converts dollar amounts between doubles, decimal text, JSON and a signed 64-bit count of units,
 * which reaches about 9.22 billion dollars either way. FromDollars and addition clamp at the ends
 * of that range, while Parse refuses what lies beyond. JSON is written through ToText; text and
 * integers are read through Parse, other numbers through FromDollars.
 */
#include "ads/stats/revenue_amount.h"

#include <cmath>
#include <limits>

#include <fmt/format.h>

namespace ads {
namespace {

constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
// Must agree with kUnitsPerDollar, which is ten to this power, and with the nine-digit padding in
// ToText.
constexpr int kDecimals = 9;

}  // namespace

RevenueAmount RevenueAmount::FromDollars(double dollars) {
  // Tested first because not-a-number fails both range comparisons below, and casting it to an
  // integer is undefined.
  if (std::isnan(dollars)) return {};
  const double units = std::round(dollars * kUnitsPerDollar);
  // 2^63 is exactly representable; anything at or beyond it saturates.
  if (units >= 0x1p63) return RevenueAmount(kMax);
  // Strict, unlike the upper test, because -2^63 itself fits.
  if (units < -0x1p63) return RevenueAmount(kMin);
  return RevenueAmount(static_cast<std::int64_t>(units));
}

std::optional<RevenueAmount> RevenueAmount::Parse(std::string_view text) {
  const bool negative = text.starts_with('-');
  if (negative) text.remove_prefix(1);
  const std::size_t point = text.find('.');
  const std::string_view whole = text.substr(0, point);
  const std::string_view fraction = point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
  const auto allDigits = [](std::string_view part) {
    return !part.empty() && part.find_first_not_of("0123456789") == std::string_view::npos;
  };
  // Digits are required on both sides of a point, so ".5" and "5." are refused, as are "+1" and
  // "1e3".
  if (!allDigits(whole) || (point != std::string_view::npos && !allDigits(fraction))) return std::nullopt;
  // Magnitudes are built negative, which reaches the range's low end too.
  std::int64_t units = 0;
  for (const char digit : whole) {
    // Tests for overflow before multiplying. At -922337203685477580 a digit 8 still fits and gives
    // exactly kMin, while a 9 is refused.
    if (units < (kMin + (digit - '0')) / 10) return std::nullopt;
    units = units * 10 - (digit - '0');
  }
  // Runs nine times whatever the fraction's length, which also scales whole dollars to units:
  // "0.3" gives -300000000 here.
  for (int i = 0; i < kDecimals; ++i) {
    const int digit = i < static_cast<int>(fraction.size()) ? fraction[i] - '0' : 0;
    if (units < (kMin + digit) / 10) return std::nullopt;
    units = units * 10 - digit;
  }
  // The tenth decimal alone decides, and a half rounds away from zero: "0.0000000005" becomes one
  // unit.
  if (static_cast<int>(fraction.size()) > kDecimals && fraction[kDecimals] >= '5') {
    if (units == kMin) return std::nullopt;
    --units;
  }
  // The low end has no positive counterpart, so negating it below would overflow.
  if (!negative && units == kMin) return std::nullopt;
  return RevenueAmount(negative ? units : -units);
}

std::string RevenueAmount::ToText() const {
  const bool negative = units_ < 0;
  // Unsigned, so the range's low end has a magnitude too.
  const std::uint64_t magnitude =
      negative ? std::uint64_t{0} - static_cast<std::uint64_t>(units_) : static_cast<std::uint64_t>(units_);
  const std::uint64_t whole = magnitude / kUnitsPerDollar;
  // The padding keeps leading zeros: 50000000 units give "050000000", trimmed to "05" and written
  // as 0.05.
  std::string fraction = fmt::format("{:09d}", magnitude % kUnitsPerDollar);
  while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
  return fmt::format("{}{}{}{}", negative ? "-" : "", whole, fraction.empty() ? "" : ".", fraction);
}

RevenueAmount& RevenueAmount::operator+=(RevenueAmount other) {
  // A sum overflows only when both operands have the same sign, so the sign of `other` tells which
  // end was passed.
  if (__builtin_add_overflow(units_, other.units_, &units_)) units_ = other.units_ > 0 ? kMax : kMin;
  return *this;
}

}  // namespace ads

namespace Calmorren::Serialization {

Json JsonCodec<ads::RevenueAmount>::Write(ads::RevenueAmount value, NullValueHandling) {
  // The exact digits, so the file holds the amount rather than a binary
  // neighbour of it.
  return Json::parse(value.ToText());
}

void JsonCodec<ads::RevenueAmount>::Read(const Json& json, ads::RevenueAmount& out) {
  if (json.is_string()) {
    const auto parsed = ads::RevenueAmount::Parse(json.get_ref<const std::string&>());
    if (!parsed) throw JsonSerializationException("not a decimal amount: " + json.dump());
    out = *parsed;
    return;
  }
  if (json.is_number_integer()) {
    // Parsed from its digits, a large integer stays exact, and one out of range throws instead of
    // being clamped.
    const auto parsed = ads::RevenueAmount::Parse(json.dump());
    if (!parsed) throw JsonSerializationException("JSON number " + json.dump() + " is out of range");
    out = *parsed;
    return;
  }
  if (!json.is_number()) ThrowJsonTypeError("a number", json);
  // Rounding to the nearest unit undoes the binary error of a fraction: the double nearest 0.3
  // becomes 300000000 units.
  out = ads::RevenueAmount::FromDollars(json.get<double>());
}

}  // namespace Calmorren::Serialization

#pragma once

#include <compare>
#include <cstdint>
#include <string>

#include "foundation/json_codec.h"

namespace ads {

// An amount of US dollars in fixed point (units of 1e-9 USD), so that sums
// of impression revenues compare exactly against decimal thresholds
// (0.7 + 0.1 is 0.8; five times 0.06 is 0.30).
class RevenueAmount {
 public:
  static constexpr std::int64_t kUnitsPerDollar = 1'000'000'000;

  constexpr RevenueAmount() = default;
  // Rounded to the nearest unit; not-a-number is zero, and values beyond
  // the range are clamped to it.
  static RevenueAmount FromDollars(double dollars);
  // "[-]digits[.digits]"; nullopt for any other text, or digits beyond the
  // range. Decimals past the ninth are rounded.
  static std::optional<RevenueAmount> Parse(std::string_view text);
  static constexpr RevenueAmount FromUnits(std::int64_t units) { return RevenueAmount(units); }

  [[nodiscard]] constexpr std::int64_t Units() const { return units_; }
  [[nodiscard]] double Dollars() const { return static_cast<double>(units_) / kUnitsPerDollar; }
  // The shortest decimal text of the exact amount ("0.3", "12", "-0.000000001").
  [[nodiscard]] std::string ToText() const;

  // Saturates at the range's ends.
  RevenueAmount& operator+=(RevenueAmount other);
  friend RevenueAmount operator+(RevenueAmount a, RevenueAmount b) { return a += b; }
  friend constexpr auto operator<=>(RevenueAmount, RevenueAmount) = default;

 private:
  explicit constexpr RevenueAmount(std::int64_t units) : units_(units) {}

  std::int64_t units_ = 0;
};

}  // namespace ads

// Written as a JSON number with the amount's decimal digits; read from a
// number or a decimal text.
template <>
struct Calmorren::Serialization::JsonCodec<ads::RevenueAmount> {
  static Json Write(ads::RevenueAmount value, NullValueHandling nulls);
  static void Read(const Json& json, ads::RevenueAmount& out);
};

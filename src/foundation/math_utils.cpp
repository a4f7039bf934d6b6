/*
 * Converts floats to 32-bit integers by rounding to a multiple of ten, with ties going to the even
 * ten, or by rounding up.
 */
#include "foundation/math_utils.h"

#include <cmath>
#include <limits>

#include "foundation/saturating.h"

namespace foundation {
namespace {

std::int32_t ToInt32(double value) { return SaturatingCast<std::int32_t>(value); }

// Round half to even, whatever the current rounding mode.
double RoundHalfEven(double value) {
  const double floor = std::floor(value);
  const double diff = value - floor;
  if (diff < 0.5) return floor;
  if (diff > 0.5) return floor + 1;
  // An exact half goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4, so 25 rounds to 20 and
  // 35 to 40.
  return std::fmod(floor, 2.0) == 0 ? floor : floor + 1;
}

}  // namespace

std::int32_t MathUtils::RoundToNearest10(float value) {
  const double quotient = static_cast<double>(value) / 10.0;
  // NaN and the infinities give 0.
  if (!std::isfinite(quotient)) return 0;
  const double tens = RoundHalfEven(quotient);
  // Clamps before the multiplication can overflow: 214748364 tens still fit, 214748365 would not.
  if (std::abs(tens) >= static_cast<double>(std::numeric_limits<std::int32_t>::max()) / 10)
    return tens > 0 ? std::numeric_limits<std::int32_t>::max() : std::numeric_limits<std::int32_t>::min();
  return ToInt32(tens) * 10;
}

std::int32_t MathUtils::Ceiling(float value) { return ToInt32(std::ceil(static_cast<double>(value))); }

}  // namespace foundation

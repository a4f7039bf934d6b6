#pragma once

#include <cmath>
#include <concepts>
#include <limits>

namespace foundation {

// Whole-number arithmetic that stops at the type's ends instead of
// overflowing.
template <std::integral T>
constexpr T SaturatingAdd(T a, T b) {
  T sum{};
  if (!__builtin_add_overflow(a, b, &sum)) return sum;
  return b < 0 ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
}

template <std::integral T>
constexpr T SaturatingSub(T a, T b) {
  T difference{};
  if (!__builtin_sub_overflow(a, b, &difference)) return difference;
  return b < 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

// One more, except at the type's largest value, which stays: a persisted
// counter never wraps round to negative.
template <std::integral T>
[[nodiscard]] constexpr T SaturatingIncrement(T value) {
  return SaturatingAdd(value, T{1});
}

// A real number as T, truncated toward zero; NaN gives 0, values beyond
// the ends give the ends.
template <std::integral T, std::floating_point F>
T SaturatingCast(F value) {
  if (std::isnan(value)) return 0;
  // The ends as F may round outward (2^31 for int32 in float): a value at or
  // past them is out of range.
  if (value <= static_cast<F>(std::numeric_limits<T>::min())) return std::numeric_limits<T>::min();
  if (value >= static_cast<F>(std::numeric_limits<T>::max())) return std::numeric_limits<T>::max();
  return static_cast<T>(value);
}

}  // namespace foundation

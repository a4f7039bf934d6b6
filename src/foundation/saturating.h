#pragma once

#include <concepts>
#include <limits>

namespace foundation {

// One more, except at the type's largest value, which stays: a persisted
// counter never wraps round to negative.
template <std::integral T>
[[nodiscard]] constexpr T SaturatingIncrement(T value) {
  return value == std::numeric_limits<T>::max() ? value : static_cast<T>(value + 1);
}

}  // namespace foundation

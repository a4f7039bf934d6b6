#pragma once

#include <cstdint>

namespace foundation {

class MathUtils {
 public:
  // Nearest multiple of ten, a half going to the even ten (25 -> 20,
  // 35 -> 40); NaN and infinities give 0, huge values saturate.
  static std::int32_t RoundToNearest10(float value);
  // The smallest integer not below the value; NaN gives 0, huge values
  // saturate.
  static std::int32_t Ceiling(float value);
};

}  // namespace foundation

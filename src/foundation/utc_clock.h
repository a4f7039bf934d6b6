#pragma once

#include <functional>

#include "foundation/date_time.h"

namespace foundation {

// The wall clock in UTC; tests hand in a clock of their own.
using UtcClock = std::function<Calmorren::DateTime()>;

inline UtcClock SystemUtcClock() {
  return [] { return Calmorren::DateTime::UtcNow(); };
}

}  // namespace foundation

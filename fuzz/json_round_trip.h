#pragma once

#include <cstdlib>
#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/json_serializer.h"

namespace fuzzing {

// Reads `text` as a T; a record read writes back to one that writes the
// same text again. A refusal by exception is fine, anything else aborts.
template <class T>
void RoundTrip(std::string_view text) {
  const Calmorren::Serialization::JsonSerializer serializer;
  std::optional<T> record;
  try {
    record = serializer.FromText<T>(text);
  } catch (const std::exception&) {
    return;
  }
  if (!record) return;
  const std::string written = serializer.ToText(*record, false);
  const auto again = serializer.FromText<T>(written);
  if (!again || serializer.ToText(*again, false) != written) std::abort();
}

}  // namespace fuzzing

#pragma once

#include <bitset>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Calmorren::GoogleCMP {

// What the app reads of an IAB TCF v2 consent string: its core segment's
// version and purpose consents. The string is outside input; a string that
// cannot be read gives an error text, never a crash.
struct TcStringCore {
  std::int32_t version = 0;
  std::bitset<24> purposesConsent;  // bit i: purpose i + 1

  [[nodiscard]] std::int32_t PurposesConsentsCount() const {
    return static_cast<std::int32_t>(purposesConsent.count());
  }
};

struct TcStringParseResult {
  std::optional<TcStringCore> core;
  std::string error;  // why there is no core
};

// Reads the core segment (the text before the first '.', base64url without
// padding).
TcStringParseResult ParseTcString(std::string_view text);

}  // namespace Calmorren::GoogleCMP

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "device/consent/tc_string.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto parsed = Calmorren::GoogleCMP::ParseTcString(std::string_view(reinterpret_cast<const char*>(data), size));
  // Either a core within the purpose range or a reason, never both.
  if (parsed.core.has_value() == !parsed.error.empty()) __builtin_trap();
  if (parsed.core && parsed.core->PurposesConsentsCount() > 24) __builtin_trap();
  return 0;
}

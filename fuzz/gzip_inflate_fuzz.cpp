// Any downloaded bytes inflate to at most the cap, or fail with an error.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/crypto/gzip.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  constexpr std::uint64_t kCap = 1 << 20;
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  try {
    const std::string inflated = engine::crypto::GzipInflate(input, kCap);
    if (inflated.size() > kCap) std::abort();
    if (engine::crypto::GzipInflate(engine::crypto::GzipDeflate(inflated), kCap) != inflated) std::abort();
  } catch (const std::runtime_error&) {
    // Corrupt, truncated or over the cap: refused.
  }
  return 0;
}

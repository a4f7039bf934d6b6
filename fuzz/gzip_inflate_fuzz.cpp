// Any downloaded bytes inflate to at most the cap, or fail with an error,
// and inflating them as they arrive in pieces gives the same answer.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/crypto/gzip.h"

namespace {

constexpr std::uint64_t kCap = 1 << 20;

std::optional<std::string> Whole(std::string_view input) {
  try {
    return engine::crypto::GzipInflate(input, kCap);
  } catch (const std::runtime_error&) {
    // Corrupt, truncated or over the cap: refused.
    return std::nullopt;
  }
}

// The piece size comes from the input's first byte.
std::optional<std::string> InPieces(std::span<const std::uint8_t> input, std::size_t piece) {
  std::string out;
  try {
    engine::crypto::GzipInflater inflater(
        [&out](std::span<const std::uint8_t> chunk) {
          out.append(reinterpret_cast<const char*>(chunk.data()), chunk.size());
        },
        kCap);
    for (std::size_t at = 0; at < input.size(); at += piece)
      inflater.Feed(input.subspan(at, std::min(piece, input.size() - at)));
    inflater.Finish();
  } catch (const std::runtime_error&) {
    return std::nullopt;
  }
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::size_t piece = 1 + data[0] % 64;
  const std::span<const std::uint8_t> input(data + 1, size - 1);
  const std::optional<std::string> inflated =
      Whole(std::string_view(reinterpret_cast<const char*>(input.data()), input.size()));
  if (inflated) {
    if (inflated->size() > kCap) std::abort();
    if (Whole(engine::crypto::GzipDeflate(*inflated)) != inflated) std::abort();
  }
  if (InPieces(input, piece) != inflated) std::abort();
  return 0;
}

/*
 * Computes 128-bit content hashes and converts them to and from hexadecimal text; Parse reads back
 * what ToString writes.
 */
#include "engine/assets/hash128.h"

#include <algorithm>

#include "engine/crypto/sha256.h"

namespace engine {
namespace {
// The value of one digit, -1 for any other character: 'b' gives 1 + 10 = 11.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
}  // namespace

Hash128 Hash128::Of(std::string_view bytes) {
  const crypto::Sha256Digest digest = crypto::Sha256(bytes);
  std::array<std::uint8_t, 16> half{};
  std::copy_n(digest.begin(), half.size(), half.begin());
  return Hash128(half);
}

std::optional<Hash128> Hash128::Parse(std::string_view text) {
  std::array<std::uint8_t, 16> bytes{};
  // The exact length is required first, which keeps the paired indexing below within the text.
  if (text.size() != bytes.size() * 2) return std::nullopt;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const int high = HexDigit(text[2 * i]);
    const int low = HexDigit(text[2 * i + 1]);
    if (high < 0 || low < 0) return std::nullopt;
    // The high digit comes first: "3f" gives 3 * 16 + 15 = 63.
    bytes[i] = static_cast<std::uint8_t>(high * 16 + low);
  }
  return Hash128(bytes);
}

std::string Hash128::ToString() const { return crypto::ToHexLower(bytes_); }

bool Hash128::isValid() const {
  return std::any_of(bytes_.begin(), bytes_.end(), [](std::uint8_t b) { return b != 0; });
}

}  // namespace engine

#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <span>
#include <string>
#include <string_view>

namespace engine::crypto {

using Sha256Digest = std::array<std::uint8_t, 32>;

// SHA-256 of raw bytes; throws std::runtime_error when the hash cannot be
// computed (no provider).
Sha256Digest Sha256(std::span<const std::byte> data);
// SHA-256 of the bytes of a text (UTF-8 as stored).
Sha256Digest Sha256(std::string_view text);
// SHA-256 of the bytes read from `in` to its end, a block at a time, so a
// file is hashed without being held whole; also throws when `in` fails.
Sha256Digest Sha256(std::istream& in);

// Hex text of bytes, two digits per byte, no separators.
std::string ToHexLower(std::span<const std::uint8_t> bytes);
std::string ToHexUpper(std::span<const std::uint8_t> bytes);

// The usual pairings: 64 hex digits of the hash of a text.
std::string Sha256HexLower(std::string_view text);
std::string Sha256HexUpper(std::string_view text);

}  // namespace engine::crypto

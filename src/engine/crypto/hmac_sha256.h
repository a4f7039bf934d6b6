#pragma once

#include <string>
#include <string_view>

#include "engine/crypto/sha256.h"

namespace engine::crypto {

// HMAC-SHA-256 of `data` under `key`; throws std::runtime_error when the
// code cannot be computed (no provider).
Sha256Digest HmacSha256(std::string_view key, std::string_view data);
// The same as 64 lower-case hex digits.
std::string HmacSha256HexLower(std::string_view key, std::string_view data);

// Compares two texts in a time that does not depend on where they differ.
bool ConstantTimeEquals(std::string_view a, std::string_view b);

}  // namespace engine::crypto

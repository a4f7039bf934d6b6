/*
 * Computes HMAC-SHA-256 through OpenSSL, as raw bytes or hex, and compares texts without stopping
 * at the first difference.
 */
#include "engine/crypto/hmac_sha256.h"

#include <openssl/hmac.h>

#include <stdexcept>

namespace engine::crypto {

Sha256Digest HmacSha256(std::string_view key, std::string_view data) {
  Sha256Digest out{};
  unsigned int length = 0;
  const auto* produced = HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()),
                              reinterpret_cast<const unsigned char*>(data.data()), data.size(), out.data(), &length);
  if (!produced || length != out.size()) throw std::runtime_error("HMAC-SHA-256 computation failed");
  return out;
}

std::string HmacSha256HexLower(std::string_view key, std::string_view data) {
  return ToHexLower(HmacSha256(key, data));
}

bool ConstantTimeEquals(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  unsigned char difference = 0;
  // Differing bits pile up: "ab" and "ac" leave 0x01 from the second byte, and later equal bytes
  // cannot clear it.
  for (std::size_t i = 0; i < a.size(); ++i) difference |= static_cast<unsigned char>(a[i] ^ b[i]);
  return difference == 0;
}

}  // namespace engine::crypto

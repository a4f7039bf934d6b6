#include "engine/crypto/sha256.h"

#include <openssl/evp.h>

#include <memory>
#include <stdexcept>

namespace engine::crypto {
namespace {

struct MdDeleter {
  void operator()(EVP_MD* md) const { EVP_MD_free(md); }
};
struct CtxDeleter {
  void operator()(EVP_MD_CTX* ctx) const { EVP_MD_CTX_free(ctx); }
};

Sha256Digest Digest(const void* data, std::size_t size) {
  const std::unique_ptr<EVP_MD, MdDeleter> md(EVP_MD_fetch(nullptr, "SHA256", nullptr));
  const std::unique_ptr<EVP_MD_CTX, CtxDeleter> ctx(EVP_MD_CTX_new());
  Sha256Digest out{};
  unsigned int length = 0;
  if (!md || !ctx || EVP_DigestInit_ex2(ctx.get(), md.get(), nullptr) != 1 ||
      EVP_DigestUpdate(ctx.get(), data, size) != 1 || EVP_DigestFinal_ex(ctx.get(), out.data(), &length) != 1 ||
      length != out.size())
    throw std::runtime_error("SHA-256 computation failed");
  return out;
}

std::string ToHex(std::span<const std::uint8_t> bytes, const char* digits) {
  std::string text;
  text.reserve(bytes.size() * 2);
  for (const std::uint8_t b : bytes) {
    text.push_back(digits[b >> 4]);
    text.push_back(digits[b & 0x0F]);
  }
  return text;
}

}  // namespace

Sha256Digest Sha256(std::span<const std::byte> data) { return Digest(data.data(), data.size()); }
Sha256Digest Sha256(std::string_view text) { return Digest(text.data(), text.size()); }

std::string ToHexLower(std::span<const std::uint8_t> bytes) { return ToHex(bytes, "0123456789abcdef"); }
std::string ToHexUpper(std::span<const std::uint8_t> bytes) { return ToHex(bytes, "0123456789ABCDEF"); }

std::string Sha256HexLower(std::string_view text) { return ToHexLower(Sha256(text)); }
std::string Sha256HexUpper(std::string_view text) { return ToHexUpper(Sha256(text)); }

}  // namespace engine::crypto

/*
 * Hashes bytes, text or a stream with OpenSSL's SHA-256 and writes digests as hex. The overloads
 * share Hasher, which is used in a fixed order: construct, Update any number of times, Final once.
 * Each OpenSSL failure turns into an exception.
 */
#include "engine/crypto/sha256.h"

#include <openssl/evp.h>

#include <array>
#include <istream>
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

class Hasher {
 public:
  Hasher() {
    // Both members are built before this body runs, so a null from either is caught here, and
    // their deleters still run when Fail throws.
    if (!md_ || !ctx_ || EVP_DigestInit_ex2(ctx_.get(), md_.get(), nullptr) != 1) Fail();
  }
  void Update(const void* data, std::size_t size) {
    if (EVP_DigestUpdate(ctx_.get(), data, size) != 1) Fail();
  }
  Sha256Digest Final() {
    Sha256Digest out{};
    unsigned int length = 0;
    if (EVP_DigestFinal_ex(ctx_.get(), out.data(), &length) != 1 || length != out.size()) Fail();
    return out;
  }

 private:
  [[noreturn]] static void Fail() { throw std::runtime_error("SHA-256 computation failed"); }

  std::unique_ptr<EVP_MD, MdDeleter> md_{EVP_MD_fetch(nullptr, "SHA256", nullptr)};
  std::unique_ptr<EVP_MD_CTX, CtxDeleter> ctx_{EVP_MD_CTX_new()};
};

Sha256Digest Digest(const void* data, std::size_t size) {
  Hasher hasher;
  hasher.Update(data, size);
  return hasher.Final();
}

std::string ToHex(std::span<const std::uint8_t> bytes, const char* digits) {
  std::string text;
  text.reserve(bytes.size() * 2);
  for (const std::uint8_t b : bytes) {
    // High four bits first: 0xA7 gives digits[10] and digits[7], "a7" in lower case.
    text.push_back(digits[b >> 4]);
    text.push_back(digits[b & 0x0F]);
  }
  return text;
}

}  // namespace

Sha256Digest Sha256(std::span<const std::byte> data) { return Digest(data.data(), data.size()); }
Sha256Digest Sha256(std::string_view text) { return Digest(text.data(), text.size()); }

Sha256Digest Sha256(std::istream& in) {
  Hasher hasher;
  std::array<char, 64 * 1024> block{};
  while (in) {
    in.read(block.data(), block.size());
    // The last read usually falls short and ends the loop, but gcount still tells how much
    // arrived: 100000 bytes come as 65536, then 34464.
    hasher.Update(block.data(), static_cast<std::size_t>(in.gcount()));
  }
  if (in.bad()) throw std::runtime_error("SHA-256: the stream cannot be read");
  return hasher.Final();
}

std::string ToHexLower(std::span<const std::uint8_t> bytes) { return ToHex(bytes, "0123456789abcdef"); }
std::string ToHexUpper(std::span<const std::uint8_t> bytes) { return ToHex(bytes, "0123456789ABCDEF"); }

std::string Sha256HexLower(std::string_view text) { return ToHexLower(Sha256(text)); }
std::string Sha256HexUpper(std::string_view text) { return ToHexUpper(Sha256(text)); }

}  // namespace engine::crypto

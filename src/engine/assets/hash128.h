#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A 128-bit content hash, written as 32 lower-case hexadecimal digits. The
// hash of some bytes is the first half of their SHA-256.
class Hash128 {
 public:
  Hash128() = default;
  explicit Hash128(const std::array<std::uint8_t, 16>& bytes) : bytes_(bytes) {}

  [[nodiscard]] static Hash128 Of(std::string_view bytes);
  // 32 hexadecimal digits in either case; nullopt for anything else.
  [[nodiscard]] static std::optional<Hash128> Parse(std::string_view text);

  [[nodiscard]] std::string ToString() const;
  [[nodiscard]] bool isValid() const;  // false for the all-zero hash
  bool operator==(const Hash128&) const = default;

 private:
  std::array<std::uint8_t, 16> bytes_{};
};

}  // namespace engine

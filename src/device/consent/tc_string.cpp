/*
 * Decodes the core segment in stages: cut the text at the first dot, turn each character into six
 * bits, then read fields by bit offset. Bad input leaves through a result with an error text.
 * BitReader does not check its bounds, so the length test has to stay ahead of the first read.
 */
#include "device/consent/tc_string.h"

#include <vector>

namespace Calmorren::GoogleCMP {
namespace {

// Bit offsets of the TCF v2 core segment.
constexpr std::size_t kVersionBits = 6;
constexpr std::size_t kPurposesConsentOffset = 152;
constexpr std::size_t kPurposesConsentBits = 24;

// Gives 0 to 63. The padding sign '=' has no digit, so padded text is refused.
std::optional<std::uint8_t> Base64UrlDigit(char c) {
  if (c >= 'A' && c <= 'Z') return static_cast<std::uint8_t>(c - 'A');
  if (c >= 'a' && c <= 'z') return static_cast<std::uint8_t>(c - 'a' + 26);
  if (c >= '0' && c <= '9') return static_cast<std::uint8_t>(c - '0' + 52);
  if (c == '-') return 62;
  if (c == '_') return 63;
  return std::nullopt;
}

class BitReader {
 public:
  explicit BitReader(std::vector<std::uint8_t> sextets) : sextets_(std::move(sextets)) {}

  [[nodiscard]] std::size_t size() const { return sextets_.size() * 6; }
  // The highest bit of a sextet comes first. Bit 152 lies in sextet 25 with remainder 2, so that
  // sextet is shifted right by 3.
  [[nodiscard]] bool Bit(std::size_t index) const { return ((sextets_[index / 6] >> (5 - index % 6)) & 1U) != 0; }
  [[nodiscard]] std::uint32_t Read(std::size_t offset, std::size_t bits) const {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < bits; ++i) value = (value << 1U) | (Bit(offset + i) ? 1U : 0U);
    return value;
  }

 private:
  std::vector<std::uint8_t> sextets_;
};

}  // namespace

TcStringParseResult ParseTcString(std::string_view text) {
  // Without a dot, find gives npos and substr keeps the whole text.
  const std::string_view core = text.substr(0, text.find('.'));
  if (core.empty()) return {std::nullopt, "the consent string is empty"};
  std::vector<std::uint8_t> sextets;
  sextets.reserve(core.size());
  for (const char c : core) {
    const auto digit = Base64UrlDigit(c);
    if (!digit) return {std::nullopt, "the core segment is not base64url"};
    sextets.push_back(*digit);
  }
  const BitReader bits(std::move(sextets));
  // 152 + 24 = 176 bits are needed: 29 characters give 174 and fail, 30 give 180 and pass.
  if (bits.size() < kPurposesConsentOffset + kPurposesConsentBits)
    return {std::nullopt, "the core segment is too short"};
  TcStringCore result;
  // The version is exactly the first character: 'C' is digit 2, so an accepted string starts with
  // 'C'.
  result.version = static_cast<std::int32_t>(bits.Read(0, kVersionBits));
  if (result.version != 2)
    return {std::nullopt, "unsupported consent string version " + std::to_string(result.version)};
  for (std::size_t i = 0; i < kPurposesConsentBits; ++i)
    result.purposesConsent[i] = bits.Bit(kPurposesConsentOffset + i);
  return {result, {}};
}

}  // namespace Calmorren::GoogleCMP

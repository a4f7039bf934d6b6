#include "engine/runtime/math.h"

namespace engine {
namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::optional<Color> Color::TryParseHex(std::string_view hex) {
  if (hex.starts_with('#')) hex.remove_prefix(1);
  if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
  float channels[4] = {0, 0, 0, 1};
  for (std::size_t i = 0; i < hex.size() / 2; ++i) {
    const int hi = HexDigit(hex[2 * i]);
    const int lo = HexDigit(hex[2 * i + 1]);
    if (hi < 0 || lo < 0) return std::nullopt;
    channels[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
  }
  return Color{channels[0], channels[1], channels[2], channels[3]};
}

Color Color::FromHex(const char* hex) {
  if (hex == nullptr) return Black();
  return TryParseHex(hex).value_or(Black());
}

Color32 Color32::From(Color c) {
  // Rounds half away from zero as lround does, without its call or a branch
  // per channel: painters convert every texel they blend. Adding a half and
  // truncating gives the same for every float in [0.5, 255]; below 0.5 the
  // answer is 0 (NaN too).
  auto channel = [](float v) -> std::uint8_t {
    const float scaled = Clamp01(v) * 255.0f;
    return scaled >= 0.5f ? static_cast<std::uint8_t>(scaled + 0.5f) : std::uint8_t{0};
  };
  return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

Color Color32::ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

}  // namespace engine

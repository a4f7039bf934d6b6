/*
 * Turns the raw bytes of a text file into UTF-8. DecodeFileText picks the decoder from the leading
 * byte-order mark and strips the mark. The UTF-16 and UTF-32 decoders read code units with Unit
 * and pass each code point to AppendUtf8, which replaces the invalid ones.
 */
#include "foundation/text_encoding.h"

#include <cstdint>

namespace Calmorren::Data {

void AppendUtf8(std::string& out, char32_t c) {
  if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = 0xFFFD;
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    // U+20AC splits into 4, 6 and 6 bits and gives E2 82 AC.
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

namespace {

std::uint32_t Unit(std::string_view bytes, std::size_t at, std::size_t width, bool big_endian) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < width; ++i) {
    const auto byte = static_cast<std::uint8_t>(bytes[at + (big_endian ? i : width - 1 - i)]);
    value = (value << 8) | byte;
  }
  return value;
}

std::string FromUtf16(std::string_view bytes, bool big_endian) {
  std::string out;
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
    char32_t c = Unit(bytes, i, 2, big_endian);
    if (c >= 0xD800 && c <= 0xDBFF && i + 3 < bytes.size()) {
      const char32_t low = Unit(bytes, i + 2, 2, big_endian);
      if (low >= 0xDC00 && low <= 0xDFFF) {
        // D83D followed by DE00 gives 10000 + F400 + 200 = 1F600, all in hex.
        c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
        i += 2;
      }
    }
    AppendUtf8(out, c);
  }
  // A leftover byte is half a unit and shows as one U+FFFD.
  if (bytes.size() % 2 != 0) AppendUtf8(out, 0xFFFD);
  return out;
}

std::string FromUtf32(std::string_view bytes, bool big_endian) {
  std::string out;
  for (std::size_t i = 0; i + 3 < bytes.size(); i += 4) AppendUtf8(out, Unit(bytes, i, 4, big_endian));
  if (bytes.size() % 4 != 0) AppendUtf8(out, 0xFFFD);
  return out;
}

bool StartsWith(std::string_view bytes, std::string_view mark) { return bytes.substr(0, mark.size()) == mark; }

}  // namespace

std::string DecodeFileText(std::string_view bytes) {
  using namespace std::string_view_literals;
  if (StartsWith(bytes, "\xEF\xBB\xBF"sv)) return std::string(bytes.substr(3));
  // This mark begins with the UTF-16 little-endian one, so it must be tested first; the sv suffix
  // keeps the zero bytes that a plain C string would end at.
  if (StartsWith(bytes, "\xFF\xFE\0\0"sv)) return FromUtf32(bytes.substr(4), false);
  if (StartsWith(bytes, "\0\0\xFE\xFF"sv)) return FromUtf32(bytes.substr(4), true);
  if (StartsWith(bytes, "\xFF\xFE"sv)) return FromUtf16(bytes.substr(2), false);
  if (StartsWith(bytes, "\xFE\xFF"sv)) return FromUtf16(bytes.substr(2), true);
  // Without a mark the bytes pass through unchanged.
  return std::string(bytes);
}

}  // namespace Calmorren::Data
